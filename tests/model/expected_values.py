#!/usr/bin/env python3
"""Expected result texts for the savings tests, worked out apart from the C++ code.

Python floats are IEEE doubles; the 32-bit running sum of the present method is rounded with
struct.pack('f'). Texts: '%.15g' for the raw figures, decimal rounding on the shortest form of a
value (half to even for paybacks, half away from zero for money) and ',' grouping as in US English.
Run: python3 expected_values.py
"""
import struct
from decimal import Decimal, ROUND_HALF_EVEN, ROUND_HALF_UP


def single(x):
    return struct.unpack('f', struct.pack('f', x))[0]


def num(text):
    return float(text) if text else 0.0


def raw(v):
    return '%.15g' % v


def money(v, currency, limit):
    d = Decimal(repr(float(raw(v)))).quantize(Decimal('0.01'), ROUND_HALF_UP)
    t = currency + ' ' + '{:,.2f}'.format(d)
    return 'ERR' if len(t) > limit else t


def payback(amount, saving, places):
    if saving == 0:
        return 'N/A'
    d = Decimal(repr(amount / saving)).quantize(Decimal(1).scaleb(-places), ROUND_HALF_EVEN)
    t = raw(float(d))
    if float(t) < 0:
        return 'N/A'
    return 'ERR' if len(t) > 10 else t


def calculate(rate, load, units, days, cost, rebate, hours, drive, alt, currency='$',
              single_sum=True):
    factor = single(0.7457) if units == 'Hp' else 1.0
    drive_e, present = 0.0, 0.0
    for h, d, a in zip(hours, drive, alt):
        p, h, d, a = num(load), num(h), num(d), num(a)
        drive_e += ((factor * p) * (d / 100)) * h
        s = present + ((factor * p) * (a / 100)) * h
        present = single(s) if single_sum else s
    r, n = num(rate), num(days)
    dd = float(raw(r * drive_e))
    ad = float(raw(present * r))
    dy = float(raw(dd * n))
    ay = float(raw(ad * n))
    ds = float(raw(ad - dd))
    ys = float(raw(ay - dy))
    c_b = num(cost) - num(rebate)
    return [money(dd, currency, 12), money(ad, currency, 12), money(dy, currency, 14),
            money(ay, currency, 14), money(ds, currency, 14), money(ys, currency, 14),
            payback(c_b, ds, 0), payback(c_b, ys, 2)]


def hours_at(**levels):
    h = ['0'] * 11
    for k, v in levels.items():
        h[int(k[1:])] = v
    return h


# Fan - Outlet Damper and Fan - Inverter, Flow_Data_Table rows 0..10.
DAMPER = ['63', '66', '69', '72', '76', '79', '83', '87', '91', '95', '100']
FAN_INVERTER = ['0.5', '0.8', '1.8', '3.9', '7.9', '14.2', '23.5', '36.5', '53.6', '75.7', '103.2']

if __name__ == '__main__':
    example = hours_at(h5='12', h10='12')
    print('database example', calculate('0.1', '10', 'kW', '365', '2000', '', example,
                                         FAN_INVERTER, DAMPER))
    print('Hp', calculate('0.1', '10', 'Hp', '365', '2000', '', example, FAN_INVERTER, DAMPER))
    # Hours in tenths: the 32-bit running sum shows in the cents of three texts.
    tenths = ['2.1', '2.2', '2.3', '2.1', '2.2', '2.3', '2.1', '2.2', '2.3', '2.1', '2.1']
    print('tenths 32-bit', calculate('1', '55.5', 'kW', '365', '2000', '', tenths,
                                     FAN_INVERTER, DAMPER))
    print('tenths 64-bit', calculate('1', '55.5', 'kW', '365', '2000', '', tenths,
                                     FAN_INVERTER, DAMPER, single_sum=False))
    # The worked example's made-up curves, present and inverter swapped, and rebate variants.
    d, a = ['0'] * 11, ['0'] * 11
    d[5], a[5], d[10], a[10] = '15', '70', '100', '100'
    print('example', calculate('0.1', '10', 'kW', '365', '2000', '', example, d, a))
    print('swapped', calculate('0.1', '10', 'kW', '365', '2000', '', example, a, d))
    print('swapped, rebate 2660', calculate('0.1', '10', 'kW', '365', '2000', '2660', example, a, d))
    print('rebate = cost', calculate('0.1', '10', 'kW', '365', '2000', '2000', example, d, a))
    # One kWh a day on the present method, none on the inverter.
    one = hours_at(h0='2', h1='22')
    z, half = ['0'] * 11, ['50'] + ['0'] * 10
    for rate, days in [('123456.78', '1'), ('1234567.89', '1'), ('12345678.9', '1')]:
        print('limits', rate, calculate(rate, '1', 'kW', days, '1', '', one, z, half))
    for cost in ['10', '14']:
        print('ties', cost, calculate('4', '1', 'kW', '4', cost, '', one, z, half))
    print('half a cent', calculate('0.125', '1', 'kW', '1', '1', '', one, half, z))
    print('tiny saving', calculate('0.000001', '1', 'kW', '365', '20000', '', one, z, half))
