"""What marks the place of a banner advertisement."""

from drawing import GOLD, at, inset, rect, svg, text


def pictures():
    yield "ad-background.png", svg(32, 16, rect(0, 0, 32, 16, fill="#04140F", fill_opacity=0.8))
    frame = inset(104, 20, 5, 0.5, fill="none", stroke=GOLD, stroke_width=0.7)
    yield "ad-text.png", svg(104, 20, at(0, 0, frame, text(52, 14.2, 11, "QUẢNG CÁO · AD", fill=GOLD), opacity=0.75))
