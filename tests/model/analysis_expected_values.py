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
    """The one root above -99 %: bracketed by growing the upper end tenfold, then pinned down by
    the Illinois variant of regula falsi (the C++ code doubles and bisects)."""
    if i <= 0:
        return 'N/A'
    f = lambda r: npv(s1, i, life, r, e)
    a, b = -0.99, 10.0
    if f(a) <= 0:
        return 'N/A'
    while f(b) > 0:
        a, b = b, b * 10
    fa, fb = f(a), f(b)
    side = 0
    for _ in range(500):
        c = (a * fb - b * fa) / (fb - fa)
        fc = f(c)
        if fc == 0 or abs(b - a) <= 1e-15 * abs(c):
            break
        if (fc > 0) == (fa > 0):
            a, fa = c, fc
            if side == -1:
                fb /= 2
            side = -1
        else:
            b, fb = c, fc
            if side == 1:
                fa /= 2
            side = 1
    return c * 100


def discounted_payback(s1, i, life, d, e):
    """After the last year that ends below zero, linear inside the next; N/A when the life ends
    below zero."""
    cumulative = [-i]
    for t, s in enumerate(flows(s1, i, life, d, e), 1):
        cumulative.append(cumulative[-1] + s / (1 + d) ** t)
    below = [t for t, c in enumerate(cumulative) if c < 0]
    if not below:
        return 0.0
    t = below[-1]
    if t == life:
        return 'N/A'
    return t + -cumulative[t] / (cumulative[t + 1] - cumulative[t])


def payback_years(i, s1):
    if s1 == 0:
        return 'N/A'
    v = float(Decimal(repr(i / s1)).quantize(Decimal('0.01'), ROUND_HALF_EVEN))
    return 'N/A' if v < 0 else v


def shifted(hours, steps):
    """Every step's hours moved `steps` flow steps, the ends kept at 0 and 100 %."""
    out = [0.0] * 11
    for level, h in enumerate(hours):
        out[min(max(level + steps, 0), 10)] += num(h)
    return [raw(h) for h in out]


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
    clamp = lambda v, lo, hi: min(max(v, lo), hi)
    sens = []
    for name, low, high in [
        ('yearlySaving',) + tuple(npv(s1 * k, i, life, d, e) for k in (0.8, 1.2)),
        ('netInvestment',) + tuple(npv(s1, i * k, life, d, e) for k in (0.8, 1.2)),
        ('discountRate',) + tuple(npv(s1, i, life, clamp(d_pct + k, 0, 50) / 100, e)
                                  for k in (-2, 2)),
        ('escalation',) + tuple(npv(s1, i, life, d, clamp(e_pct + k, -20, 50) / 100)
                                for k in (-2, 2)),
        ('serviceLife',) + tuple(npv(s1, i, clamp(life + k, 1, 50), d, e) for k in (-5, 5)),
        ('dutyCycle',) + tuple(npv(figures(dict(p, hours=shifted(p['hours'], k)), method)[2], i,
                                   life, d, e) for k in (-1, 1)),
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
    # Rates of return above 1000 %: one year pays S / I - 1 exactly; two years solve
    # S (1 + e) x^2 + S x - I = 0 for x = 1 / (1 + r).
    print('one year 5000 on 100: irr %', irr(5000.0, 100.0, 1, 0.0), 'by hand', (5000 / 100 - 1) * 100)
    x = (-5000 + (5000 ** 2 + 4 * 5000 * 10) ** 0.5) / (2 * 5000)
    print('two years 5000 on 10: irr %', irr(5000.0, 10.0, 2, 0.0), 'by hand', (1 / x - 1) * 100)
    print('15 years 1e6 on 1, d 5 e 2: irr %', irr(1e6, 1.0, 15, 0.02))
    # A rebate above the cost (I = -1000) and a loss of 1000 a year.
    print('rebate and loss: npv', npv(-1000.0, -1000.0, 15, 0.05, 0.02),
          'disc payback', discounted_payback(-1000.0, -1000.0, 15, 0.05, 0.02),
          'payback', discounted_payback(-1000.0, -1000.0, 15, 0.0, 0.02),
          'lifetime net', sum(flows(-1000.0, -1000.0, 15, 0.05, 0.02)) + 1000)
    # Below zero, above, below again and back above: paid back after the last dip.
    print('dip: payback', discounted_payback(100.0, 50.0, 3, 0.0, -150.0))
