"""Writing the composed assets, or only comparing them with the files on disk (--check)."""

import os


def write_or_check(files, assets, check):
    """Writes each file whose text differs from the one on disk, or with check only lists them.

    Returns the exit status: 1 when checking found a difference, else 0."""
    stale = []
    for path, text in sorted(files.items()):
        full = os.path.join(assets, path)
        old = open(full).read() if os.path.exists(full) else None
        if old == text:
            continue
        stale.append(path)
        if not check:
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as f:
                f.write(text)
    if check and stale:
        print("\n".join(f"differs: {p}" for p in stale))
        return 1
    print(f"{len(files)} files, {len(stale)} {'differ' if check else 'written'}")
    return 0
