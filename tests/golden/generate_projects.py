#!/usr/bin/env python3
"""Writes the varied project files that the golden outputs are made from.

Deterministic: a fixed seed and a fixed order, so running it again writes the same bytes. The
files are committed (projects/ and projects.list); the golden test reads those, not this script.
Run it only to change the set on purpose, then regenerate the golden outputs
(scripts in this folder, see README.md).

Every kind of project comes round in turn: ordinary ones over the seven methods, both power
units and every currency of the currency list, a refusal by each entry check, unreadable files,
savings of zero (N/A) and below zero, figures too large to show (ERR), an empty rebate, hours
with decimals, and very large and very small values.
"""

import pathlib
import random
import sys

SEED = 20
COUNT = 1200

# The currency list of the data-entry screen, and the two power units.
CURRENCIES = ["~", "£", "$", "€", "¥", "¤"]
POWER_UNITS = ["kW", "Hp"]
METHODS = [
    "Fan - Hydraulic Coupling",
    "Fan - Blade Pitch",
    "Fan - Inlet Vane",
    "Fan - Outlet Damper",
    "Pump - Cyclic Valve",
    "Pump - Throttling",
    "Pump - Recirculation Valve",
]
KEYS = [
    "LblProjectName",
    "LblProjectEngineer",
    "LblProjectDate",
    "LblPowerUnits",
    "LblCurrancyUnits",
    "LblEnergyRate",
    "LblLoadPower",
    "LblFlowControl",
    "LblOperation",
    "LblInverterCost",
    "LblUtilityRebate",
    "LblFlow",
    "LblTotalHours",
]
ENGINEERS = ["Plant Engineering", "Site Services", "Müller & Söhne", "J. O'Brien", "Ålesund Works"]


def number(rng, low, high, decimals):
    value = rng.uniform(low, high)
    text = f"{value:.{decimals}f}"
    if "." in text:
        text = text.rstrip("0").rstrip(".")
    return text or "0"


def split_hours(rng, decimals, levels=range(11)):
    """24 hours over the given flow levels, as texts with up to `decimals` decimals."""
    unit = 10**decimals
    total = 24 * unit
    levels = list(levels)
    cuts = sorted(rng.randint(0, total) for _ in range(len(levels) - 1))
    parts = [b - a for a, b in zip([0] + cuts, cuts + [total])]
    hours = ["0"] * 11
    for level, part in zip(levels, parts):
        text = f"{part / unit:.{decimals}f}" if decimals else str(part)
        if "." in text:
            text = text.rstrip("0").rstrip(".")
        hours[level] = text
    return hours


def ordinary(rng, n):
    decimals = rng.choice([0, 0, 1, 2])
    return {
        "name": f"Project {n}",
        "engineer": rng.choice(ENGINEERS),
        "date": f"{rng.randint(1, 12):02d}/{rng.randint(1, 28):02d}/{rng.randint(1995, 2030)}",
        "units": POWER_UNITS[n % 2],
        "currency": CURRENCIES[(n // 2) % len(CURRENCIES)],
        "rate": number(rng, 0.01, 0.6, rng.choice([2, 3, 4])),
        "load": number(rng, 0.5, 250, rng.choice([0, 1, 2])),
        "method": (n // 12) % 7 + 1,
        "operation": str(rng.randint(1, 365)),
        "cost": number(rng, 200, 90000, rng.choice([0, 2])),
        "rebate": number(rng, 0, 5000, rng.choice([0, 2])) if rng.random() < 0.6 else "0",
        "hours": split_hours(rng, decimals),
        "total": "24",
    }


# Variations applied on top of an ordinary project; the n-th project takes variation n % len.
def v_plain(p, rng):
    pass


def v_refuse_rate(p, rng):
    p["rate"] = rng.choice(["0", ""])


def v_refuse_load(p, rng):
    p["load"] = rng.choice(["0", ""])


def v_refuse_method(p, rng):
    p["method"] = rng.choice([0, 8, 9, -1, "x", "3.5"])


def v_refuse_operation(p, rng):
    p["operation"] = rng.choice(["0", ""])


def v_refuse_cost(p, rng):
    p["cost"] = rng.choice(["0", ""])


def v_refuse_total(p, rng):
    p["total"] = rng.choice(["23", "24.5", "0", "", "23.99", "abc"])


def v_zero_saving(p, rng):
    # A rate of "0.0" passes the check (only "0" is refused) and makes every cost zero.
    if rng.random() < 0.5:
        p["rate"] = "0.0"
    else:
        p["load"] = "0.00"


def v_negative_saving(p, rng):
    # The cyclic valve draws nothing at 0 % flow, the pump inverter 0.5 %: running mostly at no
    # flow costs more with the inverter.
    p["method"] = 5
    p["hours"] = ["24"] + ["0"] * 10 if rng.random() < 0.5 else split_hours(rng, 1, [0, 1])


def v_negative_net(p, rng):
    # A rebate above the inverter's cost: the payback is below zero.
    p["rebate"] = str(int(float(p["cost"] or 0)) + rng.randint(1, 5000))


def v_overflow(p, rng):
    field, value = rng.choice(
        [
            ("cost", "1e309"),
            ("cost", "1e300"),
            ("load", "1e39"),
            ("load", "1e200"),
            ("rate", "1e300"),
            ("rate", "99999999"),
            ("operation", "99999999999999999999"),
            ("rebate", "1e309"),
        ]
    )
    p[field] = value


def v_empty_rebate(p, rng):
    p["rebate"] = ""


def v_decimal_hours(p, rng):
    p["hours"] = split_hours(rng, 2)
    p["total"] = rng.choice(["24", "24.0", "24.00"])


def v_large(p, rng):
    p["cost"] = rng.choice(["123456789012", "9999999999.99", "1e15"])
    p["operation"] = "365"
    p["load"] = "250"
    p["rate"] = rng.choice(["9.99", "10", "5.5"])


def v_tiny(p, rng):
    p["rate"] = rng.choice(["0.0001", "0.00001", "0.001"])
    p["load"] = rng.choice(["0.01", "0.1", "0.005"])
    p["cost"] = rng.choice(["0.01", "1", "0.5"])
    p["rebate"] = "0"


def v_odd_texts(p, rng):
    # Texts the entry boxes would refuse but a file may hold: read up to their first non-digit.
    field, value = rng.choice(
        [
            ("rate", "0.12abc"),
            ("load", "75kW"),
            ("load", "-40"),
            ("operation", "300.5"),
            ("cost", "1,200"),
            ("rebate", "-200"),
            ("rate", ".15"),
            ("load", "1e2"),
            ("hours", None),
        ]
    )
    if field == "hours":
        p["hours"] = ["", "", "", "12", "12", "", "", "", "", "", ""]
    else:
        p[field] = value


def v_hours_not_summing(p, rng):
    # The total line is what the check reads; the hours themselves may add up to something else.
    p["hours"] = split_hours(rng, 0)
    p["hours"][rng.randrange(11)] = str(rng.randint(1, 30))


def v_all_at_one_level(p, rng):
    level = rng.randrange(11)
    p["hours"] = ["0"] * 11
    p["hours"][level] = "24"


VARIATIONS = [
    v_plain,
    v_refuse_rate,
    v_plain,
    v_refuse_load,
    v_zero_saving,
    v_refuse_method,
    v_plain,
    v_refuse_operation,
    v_negative_saving,
    v_refuse_cost,
    v_negative_net,
    v_refuse_total,
    v_overflow,
    v_empty_rebate,
    v_decimal_hours,
    v_plain,
    v_large,
    v_tiny,
    v_odd_texts,
    v_hours_not_summing,
    v_all_at_one_level,
    v_overflow,
    v_decimal_hours,
]


def field(text):
    return '"' + text + '"'


def project_bytes(p):
    method = p["method"]
    method_text = METHODS[method - 1] if isinstance(method, int) and 1 <= method <= 7 else " "
    values = [
        [field(p["name"])],
        [field(p["engineer"])],
        [field(p["date"])],
        [field(p["units"])],
        [field(p["currency"])],
        [field(p["rate"])],
        [field(p["load"])],
        [field(method_text), str(method)],
        [field(p["operation"])],
        [field(p["cost"])],
        [field(p["rebate"])],
        [field(h) for h in p["hours"]],
        [field(p["total"])],
    ]
    lines = []
    for key, fields in zip(KEYS, values):
        lines.append(",".join([field(f"{key:<19}: ")] + fields))
    return ("\r\n".join(lines) + "\r\n").encode("cp1252")


# Files that cannot be loaded as projects, each a different reason.
UNREADABLE = {
    "unreadable-empty.QRX": b"",
    "unreadable-short.QRX": b'"LblProjectName     : ","Short"\r\n"LblProjectEngineer : ","x"\r\n',
    "unreadable-utf8.QRX": b'\xef\xbb\xbf"LblProjectName     : ","Caf\xc3\xa9"\r\n',
    "unreadable-utf16.QRX": "\ufeff\"LblProjectName     : \",\"x\"\r\n".encode("utf-16-le"),
}


def main():
    folder = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).parent)
    projects = folder / "projects"
    projects.mkdir(exist_ok=True)
    for old in projects.glob("*.QRX"):
        old.unlink()
    rng = random.Random(SEED)
    names = []
    for n in range(1, COUNT + 1):
        p = ordinary(rng, n)
        VARIATIONS[n % len(VARIATIONS)](p, rng)
        # A few names that CSV has to quote.
        name = f"p{n:04d}.QRX" if n % 97 else f"p{n:04d}, \"quoted\".QRX"
        (projects / name).write_bytes(project_bytes(p))
        names.append(name)
    for name, data in UNREADABLE.items():
        (projects / name).write_bytes(data)
        names.append(name)
    (folder / "projects.list").write_text("".join(f"projects/{name}\n" for name in names))


if __name__ == "__main__":
    main()
