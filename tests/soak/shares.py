def split(count, most):
    """Shares of at most `most` that add up to `count`."""
    return [min(most, count - done) for done in range(0, count, most)]
