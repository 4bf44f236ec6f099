#!/usr/bin/env python3
"""Expected figures for the plant model tests, worked out apart from the C++ code.

Written from the model's description alone (flow fraction Q, system head h0 + (1 - h0) Q^2,
pump curve H = Hs n^2 - (Hs - 1) Q^2, relative efficiency 2q - q^2, motor and drive losses,
units in parallel). Run: python3 plant_expected_values.py
"""
import math

DEFAULTS = dict(hs=1.25, eta=0.94, f=0.35, d0=0.5, d1=2.7)


def unit(Qu, H, hs, eta, f, d1):
    n = math.sqrt((H + (hs - 1) * Qu * Qu) / hs)
    if n > 1 + 1e-12:
        return None
    q = Qu / n
    e = 2 * q - q * q
    if e <= 0:
        return None
    s = Qu * H / e
    t = s / n
    return n, 100 * eta * s + 100 * (1 - eta) * (f * n + (1 - f) * t * t) + d1 * t


def options(Q, N, h0, hs=1.25, eta=0.94, f=0.35, d0=0.5, d1=2.7):
    H = h0 + (1 - h0) * Q * Q
    out = []
    for k in range(1, N + 1):
        u = unit(Q * N / k, H, hs, eta, f, d1)
        if u:
            out.append((k, u[0], k / N * u[1] + d0))
    return out


if __name__ == '__main__':
    for h0, name in ((0.0, 'fan'), (0.2, 'pump')):
        print(name, [round(options(k / 10, 1, h0)[0][2], 3) if k else 0.5 for k in range(11)])
    print('N=2 h0=0 Q=0.5:', options(0.5, 2, 0.0))
    for k in range(11):
        print('N=3 h0=0.2 Q=%.1f' % (k / 10), options(k / 10, 3, 0.2) if k else 'stop')
    # Reynolds & Bauhm worked duty point: 12 m static lift, 8 m friction at 40 L/s.
    for Q in (0.5, 1.0):
        flow = 0.040 * Q
        head = 12 + 5000 * flow * flow
        print('hydraulic power at Q=%.1f: %.1f %%' % (Q, 100 * flow * head / (0.040 * 20)))
