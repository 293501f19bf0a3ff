"""The court figures, in the dress of the old court of Huế: an emperor, an empress and a young guard.

Each is drawn from the waist up, above the centre of the card, and repeated upside down.
"""

from drawing import INK, IVORY, VERMILION, around, at, circle, group, line, mirrored, path, ring
from drum import sun

SKIN = "#F7D3AC"
BRASS = "#EDBB4A"
# The robe, its trim, the ground behind the figure, and the emperor's beard.
DRESS = {
    "heart": (VERMILION, "#1F6F8B", "#FBE6C8", "#F4F1EA"),
    "diamond": ("#E0792B", "#A82820", "#FCEBC0", "#5A3A22"),
    "club": ("#1C7A5F", VERMILION, "#E3EFD5", INK),
    "spade": ("#27498A", VERMILION, "#DFE8F0", "#B9BFC6"),
}
FRAME = "M-11-29.5H18.5Q20.5-29.5 20.5-27.5V7H11V29.5H-18.5Q-20.5 29.5-20.5 27.5V-7H-11Z"


def inked(*shapes):
    return group(*shapes, stroke=INK, stroke_width=0.35)


def robe(colour, trim):
    shoulders = path("M-17.5.1C-17-6.5-11-9.5-3.5-11.2H3.5C11-9.5 17-6.5 17.5.1", fill=colour)
    sleeve = line("M-12.6-7.2Q-10.8-4-10.8 0", BRASS, 1.5) + line("M-14.6-5.2Q-13.4-3-13.4 0", trim, 1.1)
    neck = path("M-2.2-13V-10L0-7.5L2.2-10V-13Z", fill=SKIN)
    return inked(shoulders) + mirrored(sleeve) + inked(neck)


def head(lips, brow="M-3.5-18.7Q-2.4-19.4-1.1-18.8"):
    face = path("M-4.5-21.5V-16.5C-4.5-13.5-2.2-11.4 0-11.4S4.5-13.5 4.5-16.5V-21.5Z")
    eye = path("M-3.3-17.3Q-2.2-18.2-1.2-17.1Q-2.3-16.5-3.3-17.3Z", fill=INK)
    cheek = circle(-2.9, -15.1, 1, fill="#EE8F78", opacity=0.55)
    return (
        group(inked(mirrored(circle(-4.6, -16.6, 1)), face), fill=SKIN)
        + mirrored(eye, cheek, line(brow, INK, 0.45))
        + line("M-.6-15.3Q0-14.8.6-15.3", "#B5754C", 0.35)
        + lips
    )


def crossed_collar(colour):
    return inked(path("M-3-11.8L-5.5-10.6L4-1L6-3Z", fill=colour), path("M3-11.8L5.5-10.6L-6 0H-9.5Z", fill=BRASS))


def king(colour, trim, beard):
    cape = mirrored(path("M0-9L-3.5-11.5L-10-9.3Q-11-6-8-6Q-8-2.8-4.8-3.6Q-3-.5 0-1.5", fill=BRASS))
    jewels = mirrored(circle(-7.8, -8, 0.9), circle(-5.3, -5.7, 0.9))
    whiskers = path("M-2.6-12.6Q0-13.4 2.6-12.6Q2.4-8 0-5Q-2.4-8-2.6-12.6Z") + mirrored(
        path("M0-14.8Q-3.2-15.2-4.3-11.3Q-2.5-13.7 0-13.7Z")
    )
    wings = mirrored(path("M-3-24Q-7.5-25-7.2-28.6Q-3.5-28.6-2-25Z", fill=trim))
    crown = path("M-5-20.5L-5.4-24Q-3.5-24-3.3-26Q-1.5-26 0-28.5Q1.5-26 3.3-26Q3.5-24 5.4-24L5-20.5Z", fill=BRASS)
    band = path("M-5.2-19.6Q0-21 5.2-19.6V-21.7Q0-23.1-5.2-21.7Z", fill=colour)
    pearls = "".join(circle(x, -21.3 + x * x / 40, 0.45, fill=IVORY) for x in (-3.6, -1.8, 0, 1.8, 3.6))
    blade = path("M14-9V-24.5L15.3-27.5L16.6-24.5V-9Z", fill="#E8EDF0") + line("M15.3-10V-24", "#8A9994", 0.3)
    hilt = path("M14.4-9V-2H16.2V-9Z", fill=trim) + path("M11.6-10.6Q15.3-9 19-10.6V-9Q15.3-7.2 11.6-9Z", fill=BRASS)
    return (
        robe(colour, trim)
        + inked(cape, group(jewels, fill=trim), wings)
        + head(line("M-.8-13.3H.8", "#A8402F", 0.5), "M-3.7-19.1L-1.1-18.5")
        + inked(group(whiskers, fill=beard), crown, band, circle(0, -24.6, 1.1, fill=VERMILION))
        + pearls
        + inked(blade, hilt, circle(15.3, -5.3, 1.8, fill=SKIN))
    )


def queen(colour, trim, _beard):
    turban = circle(0, -19.6, 8.8, fill=colour)
    folds = at(0, -19.6, ring(7.7, BRASS, 0.5), ring(6.6, BRASS, 0.5), around(20, circle(0, -8.750, 0.45, fill=BRASS)))
    hair = path("M-5.3-15.5Q-6.5-24.3 0-24.3T5.3-15.5Z", fill=INK)
    fringe = mirrored(path("M0-22.5Q-1.3-19.6-4.7-18.4L-5-22.5Z", fill=INK))
    collar = path("M-2.6-11.6L-7.3-10.2V-2.5H7.3V-10.2L2.6-11.6L2.4-8L0-6.2L-2.4-8Z", fill=BRASS)
    stitches = mirrored(line("M-5.9-9.8V-3.9H0", trim, 1), circle(-3.9, -6.3, 0.6, fill=IVORY))
    lips = path("M-1.2-13.6Q-.5-14.2 0-13.9Q.5-14.2 1.2-13.6Q0-12.2-1.2-13.6Z", fill=VERMILION)
    petal = path("M0 0Q-3.2-3.5 0-7Q3.2-3.5 0 0Z")
    lotus = at(14.8, -17, *(at(0, 0, petal, turn=turn, scale=0.9) for turn in (-52, 52, -26, 26, 0)), fill="#F5A3B0")
    return (
        robe(colour, trim)
        + inked(turban)
        + folds
        + hair
        + inked(collar)
        + stitches
        + head(lips, "M-3.4-18.5Q-2.3-19.4-1.2-18.9")
        + fringe
        + inked(mirrored(circle(-4.9, -14.6, 0.7, fill=BRASS)), circle(0, -24.3, 1.2, fill=BRASS))
        + line("M14.8-17Q16-10 14.5-3", "#2C7A45", 0.8)
        + inked(lotus, circle(15, -5.3, 1.6, fill=SKIN))
    )


def jack(colour, trim, _beard):
    hair = path("M-5.2-16.5V-21H5.2V-16.5Z", fill=INK)
    hat = path("M-9.8-19.6Q-4-22.5 0-26.6Q4-22.5 9.8-19.6Q0-21-9.8-19.6Z", fill=BRASS)
    weave = line("M-6.3-21.3Q0-22.5 6.3-21.3M-3.3-23.4Q0-24 3.3-23.4", trim, 0.7)
    spike = path("M-1.2-25.6L0-29L1.2-25.6Z", fill=trim)
    spear = path("M15.3-28.5Q18.2-23.5 16-21H14.6Q12.4-23.5 15.3-28.5Z", fill="#E8EDF0")
    tassel = path("M14.5-21H16.1Q18.2-19 17.8-16L16.3-17.2L15.3-15.5L14.3-17.2L12.8-16Q12.4-19 14.5-21Z")
    return (
        robe(colour, trim)
        + crossed_collar(trim)
        + hair
        + head(line("M-1.3-13.7Q0-12.7 1.3-13.7", "#A8402F", 0.5))
        + inked(hat, spike)
        + weave
        + line("M15.3-20V-1", "#6B4320", 1)
        + inked(spear, group(tassel, fill=VERMILION), circle(15.3, -5.8, 1.7, fill=SKIN))
    )


def court(rank, suit):
    colour, trim, ground, beard = DRESS[suit]
    figure = {"J": jack, "Q": queen, "K": king}[rank](colour, trim, beard)
    belt = inked(path("M-17.6-1.1H17.6V1.1H-17.6Z", fill=trim), circle(0, 0, 3.3, fill=BRASS))
    buckle = at(0, 0, sun(2.8), fill=VERMILION)
    return path(FRAME, fill=ground, stroke="#C79A3C", stroke_width=0.5) + around(2, figure) + belt + buckle
