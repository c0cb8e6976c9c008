"""Registry of sprite drawers: sprite name -> function returning a Canvas."""

SPRITES = {}


def sprite(*names):
    def deco(fn):
        for n in names:
            if n in SPRITES:
                raise ValueError(f"sprite {n} drawn twice")
            SPRITES[n] = (lambda n=n: fn(n))
        return fn
    return deco


def family(names_and_args, fn):
    """Register fn(*args) for each (name, args) pair."""
    for n, args in names_and_args:
        if n in SPRITES:
            raise ValueError(f"sprite {n} drawn twice")
        SPRITES[n] = (lambda args=args: fn(*args))
