"""The examples of the Python page (docs/python.md) run as written."""

import contextlib
import io
import pathlib

PAGE = pathlib.Path(__file__).resolve().parents[2] / "docs" / "python.md"


def python_examples():
    """The indented blocks of Python of the page: the first block that starts
    with an import and every block after it."""
    section = PAGE.read_text()
    lines = section.splitlines()
    starts = [i for i, line in enumerate(lines) if line.startswith("    ") and not lines[i - 1].startswith("    ")]
    first = next(i for i in starts if lines[i].startswith("    import "))
    examples = []
    for start in (i for i in starts if i >= first):
        block = []
        for line in lines[start:]:
            if line and not line.startswith("    "):
                break
            block.append(line[4:])
        examples.append("\n".join(block).strip() + "\n")
    return examples


def test_the_pages_examples_run_as_written(tmp_path, monkeypatch):
    monkeypatch.chdir(tmp_path)  # where the second one saves its memory file
    first, keeping, why = python_examples()
    assert len(first.splitlines()) == 10
    names = {}
    printed = []
    for code in (first, keeping, why):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            exec(compile(code, "docs/python.md", "exec"), names)
        printed.append(out.getvalue().splitlines())
    assert len(printed[0]) == 3 and printed[0][0].split()[0] in ("True", "False")
    assert printed[1][0] == f"(8, 9) {names['result'].presentations}"  # the trained pairs came back
    assert printed[1][1].startswith("True ")
    kind, _, _, end = printed[2][0].split()[:4]  # the verdict, then the energies
    assert kind in ("stored", "complement", "spurious") and end in ("fixed", "cycle", "limit")
