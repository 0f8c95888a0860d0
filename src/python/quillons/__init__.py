"""QUILLONS from Python: coaxial cable assemblies on the same core as the quillons tool.

Every value equals the tool's to the last digit: a table, a budget or a link comes back with the
fields and numbers of ``quillons ... --format json``, a sweep as numpy arrays of the same shown
values (hundredths, NaN where a cable has none), a network as an ``skrf.Network``.

Values are given as the tool takes them: a number in the tool's units (MHz, feet, watts) or the
tool's own words ("2.4G", "30m", "N,SMA", "50dBm"). A value the tool refuses raises RefusedError
(a ValueError) with the tool's sentence; a user catalogue with problems raises CatalogueError
listing every one.

    >>> import quillons
    >>> quillons.table("insertion-loss", 2400, 50, connectors="N,N")[0]["insertionLoss"]
    4.92
"""

import json
import numbers
import os
from collections.abc import Mapping, Sequence

from . import _quillons

__all__ = [
    "Catalogue",
    "CatalogueError",
    "RefusedError",
    "STATUS_NAMES",
    "budget",
    "cables",
    "connectors",
    "link",
    "network",
    "sweep",
    "table",
    "to_dataframe",
]

RefusedError = _quillons.RefusedError
RefusedError.__module__ = __name__
RefusedError.__doc__ = "A value the tool refuses; the message is the tool's sentence."
CatalogueError = _quillons.CatalogueError
CatalogueError.__module__ = __name__
CatalogueError.__doc__ = (
    "A user catalogue that cannot be used; .problems lists every problem, one line each."
)

#: The names of a sweep's status codes, by code: 0 is "ok", the others say why a row has no values.
STATUS_NAMES = tuple(_quillons.status_names)


def _catalogue_error(sentence):
    error = CatalogueError(sentence)
    error.problems = [sentence]
    return error


def _catalogue_text(catalogue, source):
    """The dict as the JSON text the tool would read, written piece by piece and given up once it
    is longer than the largest file the tool reads: a dict of a million cables is refused at once
    instead of first becoming a text of hundreds of megabytes. The text is ASCII (non-ASCII is
    escaped), so its characters are its bytes."""
    pieces, size = [], 0
    try:
        for piece in json.JSONEncoder(allow_nan=False).iterencode(catalogue):
            size += len(piece)
            if size > _quillons.largest_file_bytes:
                break
            pieces.append(piece)
    except (TypeError, ValueError, RecursionError) as error:
        raise _catalogue_error(f"{source}: not a catalogue the tool can read ({error})") from None
    if size > _quillons.largest_file_bytes:
        raise _catalogue_error(_quillons.file_too_large(source))
    return "".join(pieces)


class Catalogue:
    """A catalogue of the user's own cables, checked whole as ``--catalogue`` checks a file.

    Its cables follow the 25 built-in ones, numbered from 26, in every call given
    ``catalogue=``. Make one with Catalogue.from_file(path) or Catalogue.from_dict(d).
    """

    __slots__ = ("_user",)

    def __init__(self, _user):
        if not isinstance(_user, _quillons._UserCatalogue):
            raise TypeError("make a Catalogue with Catalogue.from_file or Catalogue.from_dict")
        self._user = _user

    @classmethod
    def from_text(cls, text, source="catalogue"):
        """The catalogue in a JSON text (str or bytes); source names it in the problems."""
        if isinstance(text, str):
            text = text.encode("utf-8", "surrogateescape")
        if not isinstance(text, (bytes, bytearray)):
            raise TypeError("a catalogue's text is a str or bytes")
        if len(text) > _quillons.largest_file_bytes:
            raise _catalogue_error(_quillons.file_too_large(str(source)))
        return cls(_quillons.read_catalogue(bytes(text), str(source)))

    @classmethod
    def from_file(cls, path):
        """The catalogue file at path, in the form ``quillons cables --format json`` writes."""
        return cls(_quillons.read_catalogue_file(os.fsencode(path)))

    @classmethod
    def from_dict(cls, catalogue, source="catalogue"):
        """The catalogue as a dict: {"cables": [{"name": ..., "maxFrequencyMhz": ...,
        "vswrGroup": ..., "attenuation": [{"mhz": ..., "dbPer100ft": ...}, ...]}, ...]}."""
        if not isinstance(catalogue, Mapping):
            raise _catalogue_error(f"{source}: a catalogue is a dict with a list of cables")
        return cls.from_text(_catalogue_text(catalogue, str(source)), source)

    @property
    def source(self):
        """Where the catalogue came from: the file as named, or the source given."""
        return self._user.source

    @property
    def names(self):
        """The names of the user's cables, in order (cables 26 on)."""
        return list(self._user.names)

    def __repr__(self):
        return f"<quillons.Catalogue {self.source!r}: {len(self.names)} cables>"


def _user(catalogue):
    if catalogue is None:
        return None
    if not isinstance(catalogue, Catalogue):
        raise TypeError("catalogue must be a quillons.Catalogue or None")
    return catalogue._user


def _words(value, what):
    """A value in the tool's words: a text as it is, a number as its shortest decimal."""
    if isinstance(value, str):
        return value
    if isinstance(value, bool) or not isinstance(value, numbers.Real):
        raise TypeError(f"{what} must be a number or a text, not {type(value).__name__}")
    if isinstance(value, numbers.Integral):
        return str(int(value))
    return repr(float(value))


def _optional_words(value, what):
    return None if value is None else _words(value, what)


def _pair(value, what):
    """Two connectors (or a cable list) as "A,B": a text as it is, or a sequence of items."""
    if value is None or isinstance(value, str):
        return value
    if isinstance(value, Sequence) or hasattr(value, "__iter__"):
        return ",".join(_words(item, what) for item in value)
    return _words(value, what)


def _json(text):
    return json.loads(text)


def cables(catalogue=None):
    """The cables as dicts with the fields of ``quillons cables --format json``."""
    return _json(_quillons.cables_json(_user(catalogue)))["cables"]


def connectors(catalogue=None):
    """The connectors as dicts with the fields of ``quillons connectors --format json``."""
    return _json(_quillons.connectors_json(_user(catalogue)))["connectors"]


def _after_loss(load_swr, load_return_loss, velocity_factor):
    """What a row adds after its loss, in the words of the tool's options ("" when not given)."""
    return _quillons.AfterLossArguments(
        "" if load_swr is None else _words(load_swr, "load_swr"),
        "" if load_return_loss is None else _words(load_return_loss, "load_return_loss"),
        "" if velocity_factor is None else _words(velocity_factor, "velocity_factor"),
    )


def table(
    mode,
    frequency,
    length,
    connectors=None,
    power=None,
    load_swr=None,
    catalogue=None,
    load_return_loss=None,
    velocity_factor=None,
):
    """The rows of one job, as ``quillons insertion-loss`` or ``quillons attenuation`` computes them.

    mode is "insertion-loss" (cables 1-13 and the user's, needs connectors such as "N,SMA" or
    ("N", "SMA")) or "attenuation" (every cable, no connectors). frequency in MHz or as "2.4G",
    length in feet or as "30m", power in watts or as "50dBm". Each row is a dict with the fields
    of the tool's JSON rows: cable, name, status, attenuationPer100, totalAttenuation,
    insertionLoss, efficiency (and the power out when power is given); in insertion-loss mode also
    the loss broken down (reflectiveLoss, connectorLoss, vswr).

    load_swr (1 to 100, or "1.5:1") or load_return_loss (dB) is the load at the far end, as
    ``--load-swr`` and ``--load-return-loss``: the rows then carry loadSwr, totalLossWithLoad,
    mismatchLoss and inputSwr (and the powers reflected and delivered with power). velocity_factor
    (0.5 to 1.0), as ``--velocity-factor``, is for the cables without one of their own: rows with a
    factor carry velocityFactor, delayNs and the electrical length. A user cable with a power
    rating carries ratedWatts and overRating with power.
    """
    request = _quillons.TableRequest()
    request.mode = _words(mode, "mode")
    request.frequency = _words(frequency, "frequency")
    request.length = _words(length, "length")
    request.connectors = _pair(connectors, "connectors")
    request.power = _optional_words(power, "power")
    request.after_loss = _after_loss(load_swr, load_return_loss, velocity_factor)
    return _json(_quillons.table_json(request, _user(catalogue)))["rows"]


def budget(frequency, max_loss=None, min_efficiency=None, connectors=None, catalogue=None):
    """The longest assembly of each cable within a loss budget, as ``quillons budget``.

    At least one of max_loss (dB) and min_efficiency (percent); with connectors the insertion
    loss of cables 1-13, else the attenuation of every cable. A dict with the tool's JSON fields,
    its "rows" one dict per cable.
    """
    text = _quillons.budget_json(
        _words(frequency, "frequency"),
        _pair(connectors, "connectors"),
        _optional_words(max_loss, "max_loss"),
        _optional_words(min_efficiency, "min_efficiency"),
        _user(catalogue),
    )
    return _json(text)


def _segment(segment):
    if isinstance(segment, str):
        return segment
    if isinstance(segment, Sequence) and len(segment) == 3:
        cable, length, ends = segment
        return f"{_words(cable, 'cable')}:{_words(length, 'length')}:{_pair(ends, 'connectors')}"
    raise TypeError('a segment is "CABLE:LENGTH:CONN1,CONN2" or (cable, length, connectors)')


def _loss(loss):
    if isinstance(loss, str):
        return loss
    if isinstance(loss, Sequence) and len(loss) == 2:
        return f"{_words(loss[0], 'loss')}:{_words(loss[1], 'label')}"
    raise TypeError('a loss is "DB:LABEL" or (db, label)')


def _items(values, what):
    if values is None:
        return []
    if isinstance(values, (str, bytes)) or not isinstance(values, Sequence):
        raise TypeError(f"{what} must be a list")
    return list(values)


def link(
    frequency=None,
    segments=None,
    losses=None,
    power=None,
    file=None,
    catalogue=None,
    load_swr=None,
    load_return_loss=None,
    velocity_factor=None,
):
    """A chain of assemblies at one frequency, as ``quillons link``: a dict with its JSON fields.

    Each segment is "CABLE:LENGTH:CONN1,CONN2" or (cable, length, connectors), each loss
    "DB:LABEL" or (db, label). load_swr or load_return_loss is the load at the link's far end and
    velocity_factor the one for the segments' cables without their own, as in table(). Or file=
    names a link file as ``quillons link --file`` reads it, which holds all of these itself.
    """
    if file is not None:
        given = (frequency, segments, losses, power, load_swr, load_return_loss, velocity_factor)
        if any(value is not None for value in given):
            raise RefusedError("link takes either file or its frequency and segments, not both")
        return _json(_quillons.link_file_json(os.fsencode(file), _user(catalogue)))
    text = _quillons.link_json(
        "" if frequency is None else _words(frequency, "frequency"),
        [_segment(s) for s in _items(segments, "segments")],
        [_loss(loss) for loss in _items(losses, "losses")],
        "" if power is None else _words(power, "power"),
        _after_loss(load_swr, load_return_loss, velocity_factor),
        _user(catalogue),
    )
    return _json(text)


def _frequencies(frequencies):
    """Frequencies in MHz as a one-dimensional array of float64, from any array-like of numbers."""
    import numpy

    try:
        given = numpy.asarray(frequencies)
    except (TypeError, ValueError):
        raise RefusedError("frequencies must be an array of numbers in MHz") from None
    if given.dtype.kind not in "iuf":
        raise RefusedError("frequencies must be an array of numbers in MHz")
    if given.ndim > 1:
        raise RefusedError("frequencies must be one-dimensional")
    return numpy.ascontiguousarray(given, dtype=numpy.float64).reshape(-1)


def sweep(frequencies, length, cables=None, connectors=None, catalogue=None, jobs=None):
    """One row for each frequency and cable, as ``quillons sweep`` computes them, as numpy arrays.

    frequencies is any array-like in MHz (each kept to the 7 significant digits the tool writes);
    cables a list or "1,3-5,RA20P-50" (every cable of the mode when None); with connectors the
    insertion-loss mode, else attenuation. Returns a dict: "frequencyMhz" (n,), "cable" and
    "name" (the cables' numbers and names), "status" (n, cables) of codes named by STATUS_NAMES,
    and "attenuationPer100", "totalAttenuation", "insertionLoss" (with connectors) and
    "efficiency", each (n, cables) of float64 with NaN where the status is not 0. The sweep
    releases the interpreter's lock, runs on jobs threads (all processors when None) with the same
    values whatever their number, and stops at Ctrl+C.
    """
    if jobs is not None and (isinstance(jobs, bool) or not isinstance(jobs, numbers.Integral)):
        raise TypeError("jobs must be a whole number or None")
    return _quillons.sweep(
        _frequencies(frequencies),
        _words(length, "length"),
        _pair(cables, "cables"),
        _pair(connectors, "connectors"),
        _user(catalogue),
        None if jobs is None else int(jobs),
    )


def network(cable, length, frequencies, connectors=None, velocity_factor=None, catalogue=None):
    """The assembly as a 2-port ``skrf.Network`` (50 ohms) at the frequencies in MHz.

    |S21| in dB is minus the insertion loss the tool shows (with connectors the insertion-loss
    table's, without them the attenuation table's), its phase -360 f times the delay the tool's
    rows show (L / (V c)); S11 and S22 are the reflection of each end's connector, 0 without
    connectors. V is a user cable's own velocity factor, else velocity_factor (0.5 to 1, as
    ``--velocity-factor``), which a cable without one of its own needs. It cascades with a user's
    own networks (``**``). Needs scikit-rf (Debian's python3-scikit-rf).
    """
    try:
        import skrf
    except ImportError:
        raise ImportError(
            "quillons.network needs scikit-rf: install Debian's python3-scikit-rf"
        ) from None
    used, s = _quillons.network(
        _words(cable, "cable"),
        _words(length, "length"),
        _frequencies(frequencies),
        _pair(connectors, "connectors"),
        _optional_words(velocity_factor, "velocity_factor"),
        _user(catalogue),
    )
    frequency = skrf.Frequency.from_f(used, unit="mhz")
    return skrf.Network(frequency=frequency, s=s, z0=50, name=f"{cable} {length}")


def to_dataframe(result):
    """A pandas DataFrame of a result: the rows of a table, budget or catalogue, the segments of
    a link, or a sweep in long form (one line per frequency and cable, its status by name).
    Needs pandas (Debian's python3-pandas)."""
    try:
        import pandas
    except ImportError:
        raise ImportError("quillons.to_dataframe needs pandas: install Debian's python3-pandas") from None
    if isinstance(result, list):
        return pandas.DataFrame(result)
    if not isinstance(result, Mapping):
        raise TypeError("to_dataframe takes what table, sweep, budget, link, cables or connectors return")
    if "status" in result and "frequencyMhz" in result:
        return _sweep_frame(pandas, result)
    for rows in ("rows", "segments", "cables", "connectors"):
        if rows in result:
            return pandas.DataFrame(result[rows])
    raise TypeError("to_dataframe takes what table, sweep, budget, link, cables or connectors return")


def _sweep_frame(pandas, result):
    import numpy

    status = numpy.asarray(result["status"])
    count, width = status.shape
    columns = {
        "frequencyMhz": numpy.repeat(numpy.asarray(result["frequencyMhz"]), width),
        "cable": numpy.tile(numpy.asarray(result["cable"]), count),
        "name": numpy.tile(numpy.asarray(result["name"], dtype=object), count),
        "status": numpy.asarray(STATUS_NAMES, dtype=object)[status.reshape(-1)],
    }
    for figure in ("attenuationPer100", "totalAttenuation", "insertionLoss", "efficiency"):
        if figure in result:
            columns[figure] = numpy.asarray(result[figure]).reshape(-1)
    return pandas.DataFrame(columns)
