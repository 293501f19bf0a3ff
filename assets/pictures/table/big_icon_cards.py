"""The cards that a new player sees: plain faces, both backs and the two highlights."""

from cards import BACKS, HEIGHT, RADIUS, WIDTH, back, deck, plain_face
from drawing import at, inset, sparkle, svg


def highlight(margin, colour, *extras):
    """A gold edge for a card, with a glow that reaches `margin` beyond it."""

    def edge(by, paint, width, **style):
        return inset(WIDTH, HEIGHT, RADIUS, by, fill="none", stroke=paint, stroke_width=width, **style)

    steps = [margin * step / 12 for step in range(1, 13)]
    glow = "".join(edge(-reach / 2, colour, reach, stroke_opacity=0.2 - 0.18 * reach / margin) for reach in steps)
    return svg(WIDTH + 2 * margin, HEIGHT + 2 * margin, at(margin, margin, glow, edge(0.4, "url(#gold)", 1.8), *extras))


def pictures():
    yield from deck("big-icon-", plain_face)
    for style in range(len(BACKS)):
        yield f"card-back-{style}.png", svg(WIDTH, HEIGHT, back(style))
    yield "card-hilight.png", highlight(3, "#FFD75E")
    # Broad, since it is mostly seen on the small cards of the other seats.
    band = inset(WIDTH, HEIGHT, RADIUS, -1, fill="none", stroke="#FFC42E", stroke_width=3.6)
    yield "card-hilight-big.png", highlight(6, "#FFB62E", band, sparkle(46.5, 1.5, 6), sparkle(1.5, 63, 4.5))
