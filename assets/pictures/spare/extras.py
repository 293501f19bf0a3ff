"""Seldom shown: the four places, the stand-in for a banner advertisement, and the tab of the promotion panel."""

from drawing import GOLD, INK, at, circle, inset, lacquer, line, mirrored, path, rect, ring, svg, text

PLACES = {"ToiNhat": "url(#gold)", "ToiNhi": "url(#silver)", "ToiBa": "#CE8A4E", "ToiBon": "url(#slate)"}


def place(number, metal):
    ribbon = mirrored(path("M-2 8L-5 21L-7.5 17.5L-12 18.5L-8.5 6Z", fill="url(#red)"))
    disc = circle(0, 0, 12, fill=metal, stroke=INK, stroke_width=0.6) + ring(9.7, INK, 0.5, stroke_opacity=0.4)
    return svg(28, 36, at(14, 13, ribbon, disc, text(0, 5.7, 16, str(number), fill=INK)))


def pictures():
    for number, (name, metal) in enumerate(PLACES.items(), 1):
        yield f"{name}.png", place(number, metal)
    yield "ad-background.png", svg(32, 16, rect(0, 0, 32, 16, fill="#04140F", fill_opacity=0.8))
    frame = inset(104, 20, 5, 0.5, fill="none", stroke=GOLD, stroke_width=0.7)
    yield "ad-text.png", svg(104, 20, at(0, 0, frame, text(52, 14.2, 11, "QUẢNG CÁO · AD", fill=GOLD), opacity=0.75))
    yield "side-tab.png", svg(28, 52, lacquer(40, 52, 4, "url(#red)", gloss=False))
    yield "side-arrow.png", svg(12, 18, line("M9 2.5L3 9L9 15.5", GOLD, 2.4))
