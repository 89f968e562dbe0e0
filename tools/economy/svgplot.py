"""Line plots as SVG text, for the economy notes (standard library only)."""

WIDTH, HEIGHT = 900, 380
LEFT, RIGHT, TOP, BOTTOM = 78, 150, 30, 48
COLOURS = ["#d08000", "#4060c0", "#30a050", "#c03040", "#8050b0", "#208890", "#707070"]


class Plot:
    """Days along x; y linear or as powers of ten (values given as their exponents)."""

    def __init__(self, title, x_max, y_min, y_max, y_label, y_ticks, y_text=str):
        self.title, self.x_max, self.y_min, self.y_max = title, x_max, y_min, y_max
        self.y_label, self.y_ticks, self.y_text = y_label, y_ticks, y_text
        self.body = []
        self.legend = []

    def px(self, x):
        return LEFT + x / self.x_max * (WIDTH - LEFT - RIGHT)

    def py(self, y):
        y = min(max(y, self.y_min), self.y_max)
        return HEIGHT - BOTTOM - (y - self.y_min) / (self.y_max - self.y_min) * (HEIGHT - BOTTOM - TOP)

    def line(self, label, points, dashed=False, colour=None):
        colour = colour or COLOURS[len(self.legend) % len(COLOURS)]
        pts = " ".join("%.1f,%.1f" % (self.px(x), self.py(y)) for x, y in points)
        dash = ' stroke-dasharray="6,4"' if dashed else ""
        self.body.append('<polyline fill="none" stroke="%s" stroke-width="2"%s points="%s"/>' % (colour, dash, pts))
        self.legend.append((label, colour, dashed))

    def marker(self, x, text):
        X = self.px(x)
        self.body.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#9aa" stroke-dasharray="2,3"/>' % (
            X, TOP, X, HEIGHT - BOTTOM))
        self.body.append('<text x="%.1f" y="%d" font-size="10" fill="#566" transform="rotate(-90 %.1f %d)" '
                         'text-anchor="end">%s</text>' % (X - 3, TOP + 4, X - 3, TOP + 4, text))

    def level(self, y, text):
        Y = self.py(y)
        self.body.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#c03040" stroke-dasharray="4,3"/>' % (
            LEFT, Y, WIDTH - RIGHT, Y))
        self.body.append('<text x="%d" y="%.1f" font-size="10" fill="#c03040">%s</text>' % (
            WIDTH - RIGHT + 4, Y + 3, text))

    def svg(self):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" font-family="sans-serif" '
               'font-size="12">' % (WIDTH, HEIGHT), '<rect width="100%" height="100%" fill="white"/>',
               '<text x="%d" y="18" font-size="14" font-weight="bold">%s</text>' % (LEFT, self.title)]
        step = 5 if self.x_max <= 60 else 10
        for d in range(0, int(self.x_max) + 1, step):
            out.append('<line x1="%.1f" y1="%d" x2="%.1f" y2="%d" stroke="#e4e4e4"/>' % (
                self.px(d), TOP, self.px(d), HEIGHT - BOTTOM))
            out.append('<text x="%.1f" y="%d" text-anchor="middle">%d</text>' % (self.px(d), HEIGHT - BOTTOM + 16, d))
        for y in self.y_ticks:
            out.append('<line x1="%d" y1="%.1f" x2="%d" y2="%.1f" stroke="#e4e4e4"/>' % (
                LEFT, self.py(y), WIDTH - RIGHT, self.py(y)))
            out.append('<text x="%d" y="%.1f" text-anchor="end">%s</text>' % (LEFT - 6, self.py(y) + 4, self.y_text(y)))
        out.extend(self.body)
        for i, (label, colour, dashed) in enumerate(self.legend):
            y = TOP + 8 + i * 18
            dash = ' stroke-dasharray="6,4"' if dashed else ""
            out.append('<line x1="%d" y1="%d" x2="%d" y2="%d" stroke="%s" stroke-width="2"%s/>' % (
                WIDTH - RIGHT + 10, y, WIDTH - RIGHT + 34, y, colour, dash))
            out.append('<text x="%d" y="%d">%s</text>' % (WIDTH - RIGHT + 40, y + 4, label))
        out.append('<text x="%d" y="%d" text-anchor="middle">days</text>' % ((LEFT + WIDTH - RIGHT) // 2, HEIGHT - 10))
        out.append('<text x="16" y="%d" transform="rotate(-90 16 %d)" text-anchor="middle">%s</text>' % (
            (TOP + HEIGHT - BOTTOM) // 2, (TOP + HEIGHT - BOTTOM) // 2, self.y_label))
        out.append("</svg>")
        return "\n".join(out) + "\n"


def power_of_ten(y):
    return "10^%g" % y
