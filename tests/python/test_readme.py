"""The README's "From Python" example runs as written."""

import contextlib
import io
import pathlib

README = pathlib.Path(__file__).resolve().parents[2] / "README.md"


def python_example():
    """The indented block of Python after the heading "## From Python"."""
    lines = README.read_text().split("## From Python", 1)[1].splitlines()
    start = next(i for i, line in enumerate(lines) if line.startswith("    import "))
    block = []
    for line in lines[start:]:
        if line and not line.startswith("    "):
            break
        block.append(line[4:])
    return "\n".join(block).strip() + "\n"


def test_the_readme_example_runs_as_written():
    code = python_example()
    assert len(code.splitlines()) == 10
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        exec(compile(code, "README.md", "exec"), {})
    printed = out.getvalue().splitlines()
    assert len(printed) == 3 and printed[0].split()[0] in ("True", "False")
