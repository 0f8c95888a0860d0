import sys

import numpy
import pandas
import pytest
import quillons


def test_a_tables_rows_become_a_frame_with_the_json_fields():
    rows = quillons.table("insertion-loss", 2400, 50, connectors="N,N")
    frame = quillons.to_dataframe(rows)
    assert list(frame.columns) == list(rows[0])  # the first row has every field
    assert len(frame) == len(rows)
    for line, row in zip(frame.itertuples(), rows):
        assert line.status == row["status"]
        assert numpy.array_equal(line.insertionLoss, row.get("insertionLoss", numpy.nan), equal_nan=True)


def test_a_sweep_becomes_one_line_per_frequency_and_cable():
    result = quillons.sweep([100, 19000], "30m", connectors="N,N")
    frame = quillons.to_dataframe(result)
    width = len(result["cable"])
    assert len(frame) == 2 * width
    line = frame.iloc[width + 3]
    assert line["frequencyMhz"] == 19000 and line["cable"] == result["cable"][3]
    assert line["status"] == quillons.STATUS_NAMES[result["status"][1, 3]]
    assert numpy.array_equal(line["insertionLoss"], result["insertionLoss"][1, 3], equal_nan=True)


@pytest.mark.parametrize(
    "result,rows",
    [
        (lambda: quillons.budget(2400, max_loss=3), lambda r: r["rows"]),
        (lambda: quillons.link(2400, ["1:50ft:N,N"]), lambda r: r["segments"]),
        (lambda: quillons.cables(), lambda r: r),
    ],
)
def test_budgets_links_and_catalogues_become_frames_of_their_rows(result, rows):
    given = result()
    assert len(quillons.to_dataframe(given)) == len(rows(given))


def test_anything_else_is_a_type_error():
    with pytest.raises(TypeError):
        quillons.to_dataframe(42)
    with pytest.raises(TypeError):
        quillons.to_dataframe({"what": 1})


def test_without_pandas_it_says_what_to_install(monkeypatch):
    monkeypatch.setitem(sys.modules, "pandas", None)
    with pytest.raises(ImportError, match="python3-pandas"):
        quillons.to_dataframe([])
