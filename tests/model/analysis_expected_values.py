#!/usr/bin/env python3
"""Expected figures for the analysis tests, worked out apart from the C++ code.

The savings figures follow expected_values.py (doubles, struct-packed 32-bit sum, each line written
as '%.15g' and read back). The economics are written out from their definitions: the saving of
year t is S1 * (1 + e)^(t - 1); NPV = -I + sum S_t / (1 + d)^t. The internal rate of return is found
with the secant method (the C++ code bisects), the discounted payback by walking the cumulative
discounted saving year by year. Run: python3 analysis_expected_values.py
"""
from decimal import Decimal, ROUND_HALF_EVEN

from expected_values import single, num, raw

# Flow_Data_Table, rows 0 % .. 100 % flow: seven present methods, then the two inverters.
COLUMNS = [
    ['4', '5', '8', '13', '19', '28', '39', '51', '65', '82', '100'],
    ['16', '16', '16', '20', '27', '37', '48', '60', '73', '87', '100'],
    ['35', '37', '40', '44', '49', '55', '62', '70', '79', '89', '100'],
    ['63', '66', '69', '72', '76', '79', '83', '87', '91', '95', '100'],
    ['0', '10', '20', '30', '40', '50', '60', '70', '80', '90', '100'],
    ['45', '51', '56', '62', '67', '73', '78', '84', '89', '95', '100'],
    ['100'] * 11,
]
FAN_INVERTER = ['0.5', '0.8', '1.8', '3.9', '7.9', '14.2', '23.5', '36.5', '53.6', '75.7', '103.2']
PUMP_INVERTER = ['0.5', '6.3', '8.1', '11.2', '15.8', '22.5', '31.7', '43.9', '59.5', '79.1',
                 '103.2']


def curves(method):
    return (FAN_INVERTER if method <= 4 else PUMP_INVERTER), COLUMNS[method - 1]


def figures(p, method):
    """Daily energies, the yearly saving S1 (raw text read back) and I."""
    drive, alt = curves(method)
    factor = single(0.7457) if p['units'] == 'Hp' else 1.0
    drive_e, present = 0.0, 0.0
    for h, d, a in zip(p['hours'], drive, alt):
        load, h, d, a = num(p['load']), num(h), num(d), num(a)
        drive_e += ((factor * load) * (d / 100)) * h
        present = single(present + ((factor * load) * (a / 100)) * h)
    r, n = num(p['rate']), num(p['days'])
    dd = float(raw(r * drive_e))
    ad = float(raw(present * r))
    dy = float(raw(dd * n))
    ay = float(raw(ad * n))
    ys = float(raw(ay - dy))
    return present, drive_e, ys, num(p['cost']) - num(p['rebate'])


def flows(s1, i, life, d, e):
    return [s1 * (1 + e) ** (t - 1) for t in range(1, life + 1)]


def npv(s1, i, life, d, e):
    return -i + sum(s / (1 + d) ** t for t, s in enumerate(flows(s1, i, life, d, e), 1))


def irr(s1, i, life, e):
    if i <= 0:
        return 'N/A'
    f = lambda r: npv(s1, i, life, r, e)
    if (f(-0.99) > 0) == (f(10.0) > 0):
        return 'N/A'
    a, b = 0.0, 0.1
    for _ in range(100):
        fa, fb = f(a), f(b)
        if fb == fa:
            break
        a, b = b, b - fb * (b - a) / (fb - fa)
    return b * 100


def discounted_payback(s1, i, life, d, e):
    if i <= 0:
        return 0.0
    total = 0.0
    for t, s in enumerate(flows(s1, i, life, d, e), 1):
        step = s / (1 + d) ** t
        if total + step >= i:
            return t - 1 + (i - total) / step
        total += step
    return 'N/A'


def payback_years(i, s1):
    if s1 == 0:
        return 'N/A'
    v = float(Decimal(repr(i / s1)).quantize(Decimal('0.01'), ROUND_HALF_EVEN))
    return 'N/A' if v < 0 else v


def scaled(text, k):
    return raw(num(text) * k)


def analyse(p, method, grid=0.4, life=15, d_pct=5.0, e_pct=2.0):
    d, e = d_pct / 100, e_pct / 100
    present, drive, s1, i = figures(p, method)
    n = num(p['days'])
    print('project', p['name'], 'method', method, 'settings', grid, life, d_pct, e_pct)
    print('  present daily %r drive daily %r' % (present, drive))
    saved = present * n - drive * n
    print('  present yearly %r drive yearly %r saved %r share %r' % (
        present * n, drive * n, saved, (present - drive) / present * 100))
    print('  co2 t %r' % (saved * grid / 1000))
    print('  S1 %r I %r' % (s1, i))
    print('  npv %r irr %% %r disc payback %r lifetime net %r' % (
        npv(s1, i, life, d, e), irr(s1, i, life, e), discounted_payback(s1, i, life, d, e),
        sum(flows(s1, i, life, d, e)) - i))
    print('  plain payback %r' % discounted_payback(s1, i, life, 0.0, e))
    for m in range(1, 8):
        _, _, s, mi = figures(p, m)
        print('  method %d saving %r payback %r npv %r' % (
            m, s, payback_years(mi, s), npv(s, mi, life, d, e)))
    sens = []
    for name, low, high in [
        ('energyRate',) + tuple(npv(figures(dict(p, rate=scaled(p['rate'], k)), method)[2], i,
                                    life, d, e) for k in (0.8, 1.2)),
        ('loadPower',) + tuple(npv(figures(dict(p, load=scaled(p['load'], k)), method)[2], i,
                                   life, d, e) for k in (0.8, 1.2)),
        ('operatingDays',) + tuple(npv(figures(dict(p, days=scaled(p['days'], k)), method)[2],
                                       i, life, d, e) for k in (0.8, 1.2)),
        ('netInvestment',) + tuple(npv(s1, i * k, life, d, e) for k in (0.8, 1.2)),
        ('discountRate',) + tuple(npv(s1, i, life, d * k, e) for k in (0.8, 1.2)),
        ('escalation',) + tuple(npv(s1, i, life, d, e * k) for k in (0.8, 1.2)),
    ]:
        sens.append((abs(high - low), name, low, high))
    for swing, name, low, high in sorted(sens, key=lambda x: -x[0]):
        print('  %-14s low %r high %r swing %r' % (name, low, high, swing))


def hours_at(**levels):
    h = ['0'] * 11
    for k, v in levels.items():
        h[int(k[1:])] = v
    return h


WORKED = dict(name='worked example', units='kW', rate='0.1', load='10', days='365', cost='2000',
              rebate='', hours=hours_at(h5='12', h10='12'))
# tests/support/example_projects.h's pumpStationProject(), the analysis screen test's project.
PUMP_STATION_3 = dict(name='Pump station 3', units='kW', rate='0.1', load='55', days='365',
                      cost='4500', rebate='500', hours=hours_at(h5='6', h6='6', h7='6', h8='6'))
PUMP_STATION = dict(name='pump station', units='Hp', rate='0.12', load='55', days='300',
                    cost='4500', rebate='500', hours=hours_at(h5='6', h6='6', h7='6', h8='6'))

if __name__ == '__main__':
    analyse(WORKED, 4)
    analyse(PUMP_STATION, 6, grid=0.5, life=10, d_pct=8.0, e_pct=3.0)
    analyse(PUMP_STATION_3, 4)
    analyse(PUMP_STATION_3, 4, life=10)
    # Hand cases of the economics alone (d = e = 0 keeps them checkable on paper).
    print('annuity irr', irr(500.0, 1000.0, 3, 0.0))
    print('not reached: npv', npv(100.0, 2000.0, 15, 0.05, 0.02),
          'irr', irr(100.0, 2000.0, 15, 0.02))
