"""Where the balance generators put their files: written, or with --check compared with the files
committed, so that a test finds tables edited by hand or a generator changed without its output."""
import sys

CHECKING = "--check" in sys.argv[1:]
_stale = []


def put(path, text):
    if not CHECKING:
        path.write_text(text, encoding="utf-8")
    elif not path.exists() or path.read_text(encoding="utf-8") != text:
        _stale.append(path)


def finish():
    """With --check, exits with 1 when a file differs from what its generator writes."""
    if _stale:
        for path in _stale:
            print(f"{path} differs from what {sys.argv[0]} writes", file=sys.stderr)
        sys.exit(1)
