// The door of the Python face: the compiled part of the quillons package, which the package's
// __init__.py wraps in the functions a notebook calls.
#include <pybind11/complex.h>
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <algorithm>
#include <complex>
#include <numbers>
#include <string>
#include <thread>

#include "base/input_limits.h"
#include "base/text_services.h"
#include "python/array_sweep.h"
#include "python/network_points.h"
#include "python/python_requests.h"
#include "requests/table_output.h"

namespace py = pybind11;
using namespace quillons;

namespace {

using Frequencies = py::array_t<double, py::array::c_style | py::array::forcecast>;

// Copies the numbers out of the Python array, so later work does not depend on it. A single number
// arrives with no dimensions and size 1, and becomes a list of one.
std::vector<double> frequencyValues(const Frequencies& frequencies) {
  if (frequencies.ndim() > 1) throw InputError("frequencies must be one-dimensional");
  const double* data = frequencies.data();
  return std::vector<double>(data, data + frequencies.size());
}

// A chunk of about a million rows: short enough that an interrupt is seen within a second, long
// enough that taking the interpreter's lock back costs nothing.
constexpr std::size_t rowsPerChunk = std::size_t{1} << 20;

// Plans the sweep, allocates the arrays, fills them chunk by chunk and returns them in a
// dictionary. The arrays are frequencies by cables, so row i belongs to frequencyMhz[i] and column
// j to cable[j] and name[j].
py::dict sweep(const Frequencies& frequencies, const std::string& length,
               const std::optional<std::string>& cables,
               const std::optional<std::string>& connectors, const UserCatalogue* catalogue,
               std::optional<int> jobs) {
  const CableSet set = cablesWith(catalogue);
  // Refuses a bad request before any result array is allocated.
  const ArraySweep plan(set, {frequencyValues(frequencies), length, cables, connectors});
  const std::size_t count = plan.frequencies().size();
  const std::size_t width = plan.cables().size();
  if (jobs && *jobs < 1) throw InputError("jobs must be 1 or more");
  // hardware_concurrency may return 0 when the number is unknown; the maximum turns that into one
  // thread.
  const int threads =
      std::max(1, jobs.value_or(static_cast<int>(std::thread::hardware_concurrency())));

  const std::vector<py::ssize_t> shape{static_cast<py::ssize_t>(count),
                                       static_cast<py::ssize_t>(width)};
  // These arrays start with undefined contents. The chunks below cover every frequency and
  // computeRows writes every cable of each, NaN included, so nothing undefined is left on return.
  py::array_t<std::int8_t> status(shape);
  py::array_t<double> per100(shape), total(shape), efficiency(shape);
  const bool insertionLoss = plan.mode() == CalcMode::InsertionLossMode;
  // In attenuation mode this is an empty placeholder that never reaches the result; the null
  // pointer in outputs is what tells computeRows to skip the column.
  py::array_t<double> loss(insertionLoss ? shape : std::vector<py::ssize_t>{0, 0});
  SweepOutputs outputs{status.mutable_data(), per100.mutable_data(), total.mutable_data(),
                       insertionLoss ? loss.mutable_data() : nullptr, efficiency.mutable_data()};

  // A chunk is counted in frequencies: with 100 cables, 1048576 / 100 gives 10485 of them. The
  // inner maximum prevents a division by zero, the outer one a step of 0 that would never end the
  // loop.
  const std::size_t perChunk =
      std::max<std::size_t>(1, rowsPerChunk / std::max<std::size_t>(width, 1));
  for (std::size_t begin = 0; begin < count; begin += perChunk) {
    {
      // Other Python threads may run until the closing brace, so nothing in this block may touch a
      // Python object. compute gets only raw pointers taken beforehand, and the arrays behind them
      // stay alive in this function. The last chunk may reach past count, which compute cuts off.
      py::gil_scoped_release release;
      plan.compute(begin, begin + perChunk, outputs, threads);
    }
    // Needs the interpreter's lock, hence its place after the inner block. A nonzero result means
    // that a signal handler raised, as for Ctrl-C; the exception is passed on and the partly
    // filled arrays are dropped.
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
  }

  py::array_t<double> used(static_cast<py::ssize_t>(count));
  // Returns the frequencies the rows were computed at, after narrowing, which can differ slightly
  // from those passed in.
  std::copy(plan.frequencies().begin(), plan.frequencies().end(), used.mutable_data());
  py::dict result;
  result["mode"] = insertionLoss ? "insertion-loss" : "attenuation";
  result["frequencyMhz"] = used;
  result["cable"] = py::cast(plan.cables());
  std::vector<std::string> names;
  // Names are looked up in the sweep's mode and in the order of the columns.
  for (int cable : plan.cables()) names.emplace_back(set.name(cable, plan.mode()));
  result["name"] = py::cast(names);
  // Goes through the decimal text that jsonNumber writes, so Python gets the double which that
  // text reads as.
  result["length"] = std::stod(jsonNumber(plan.job().lengthValue).dump());
  result["lengthUnit"] = std::string(lengthUnitName(plan.job().lengthUnit));
  result["status"] = status;
  result["attenuationPer100"] = per100;
  result["totalAttenuation"] = total;
  // The key is absent in attenuation mode, so a reader must test for it or look at mode first.
  if (insertionLoss) result["insertionLoss"] = loss;
  result["efficiency"] = efficiency;
  return result;
}

// Returns the frequencies used and an array of count x 2 x 2 complex numbers, one matrix for each
// frequency. Unlike sweep, it keeps the interpreter's lock throughout.
py::tuple network(const std::string& cable, const std::string& length,
                  const Frequencies& frequencies, const std::optional<std::string>& connectors,
                  const std::optional<std::string>& velocityFactor,
                  const UserCatalogue* catalogue) {
  const CableSet set = cablesWith(catalogue);
  const NetworkPoints points =
      networkPoints(set, {cable, length, connectors, velocityFactor, frequencyValues(frequencies)});
  const auto count = static_cast<py::ssize_t>(points.points.size());
  py::array_t<double> used(count);
  std::copy(points.frequenciesMhz.begin(), points.frequenciesMhz.end(), used.mutable_data());
  py::array_t<std::complex<double>> s(std::vector<py::ssize_t>{count, 2, 2});
  // The view checks the number of dimensions once and no index after that, so the loop must stay
  // within the shape given above.
  auto view = s.mutable_unchecked<3>();
  for (py::ssize_t i = 0; i < count; ++i) {
    const TwoPortPoint& point = points.points[static_cast<std::size_t>(i)];
    // polar wants radians: a magnitude of 0.5 at -90 degrees becomes -0.5j.
    const std::complex<double> through =
        std::polar(point.s21, point.s21Degrees * std::numbers::pi / 180);
    view(i, 0, 0) = point.s11;
    // The same value goes into both off-diagonal places, since the cable passes a signal alike in
    // both directions.
    view(i, 0, 1) = through;
    view(i, 1, 0) = through;
    view(i, 1, 1) = point.s22;
  }
  return py::make_tuple(used, s);
}

}  // namespace

// Runs once, when the package imports the compiled part. The arguments are bound without defaults,
// so the Python side has to pass every one, with None where none(true) allows it.
PYBIND11_MODULE(_quillons, m) {
  m.doc() = "The compiled core of quillons; call the functions of the quillons package.";

  // Static because the translator below captures nothing and is still called long after this
  // function has returned.
  static py::exception<InputError> refused(m, "RefusedError", PyExc_ValueError);
  // Derived from RefusedError, itself a ValueError, so Python code that catches either of those
  // catches this one as well.
  static py::exception<CatalogueProblems> catalogueError(m, "CatalogueError", refused.ptr());
  py::register_exception_translator([](std::exception_ptr thrown) {
    try {
      // An exception that neither handler below takes leaves the translator again, and pybind11
      // then tries the others registered.
      if (thrown) std::rethrow_exception(thrown);
    } catch (const CatalogueProblems& problems) {
      // Puts one problem on each line, with no line break before the first or after the last.
      std::string lines;
      for (const std::string& problem : problems.problems())
        lines += (lines.empty() ? "" : "\n") + problem;
      py::object type = py::reinterpret_borrow<py::object>(catalogueError.ptr());
      // The error object is made by hand because it needs an attribute besides its message:
      // problems keeps the separate entries that the text joins.
      py::object error = type(lines);
      error.attr("problems") = py::cast(problems.problems());
      PyErr_SetObject(catalogueError.ptr(), error.ptr());
    } catch (const InputError& error) {
      refused(error.what());
    }
  });

  // No constructor is bound, so Python code cannot create one directly.
  py::class_<UserCatalogue>(m, "_UserCatalogue")
      // A file's name is the bytes it was given: decoded as the interpreter decodes file names,
      // so that one which is not UTF-8 reads back as it came.
      .def_property_readonly(
          "source",
          [](const UserCatalogue& c) {
            // The call returns a new reference, which reinterpret_steal takes over without
            // counting it again.
            auto decoded = py::reinterpret_steal<py::object>(PyUnicode_DecodeFSDefaultAndSize(
                c.source.data(), static_cast<py::ssize_t>(c.source.size())));
            // Null means that Python has already set an error; error_already_set picks it up and
            // carries it out.
            if (!decoded) throw py::error_already_set();
            return decoded;
          })
      .def_property_readonly("names", [](const UserCatalogue& c) {
        // Builds a new list at each access, so changing it in Python leaves the catalogue as it
        // was.
        std::vector<std::string> names;
        for (const UserCable& cable : c.cables) names.push_back(cable.name);
        return names;
      });

  m.def("read_catalogue", &readCatalogueText, py::arg("text"), py::arg("source"));
  m.def("read_catalogue_file", &readCatalogueFile, py::arg("path"));
  m.def("file_too_large", &fileTooLargeRefusal, py::arg("path"));
  m.attr("largest_file_bytes") = largestFileBytes;
  // None arrives as a null pointer, which is handed to cablesWith as it stands. The same holds for
  // the catalogue argument of the functions below.
  m.def(
      "cables_json", [](const UserCatalogue* c) { return cablesJson(cablesWith(c)); },
      py::arg("catalogue").none(true));
  m.def(
      "connectors_json", [](const UserCatalogue* c) { return connectorsJson(cablesWith(c)); },
      py::arg("catalogue").none(true));
  m.def(
      "table_json",
      [](const TableRequest& request, const UserCatalogue* c) {
        return tableJson(cablesWith(c), request);
      },
      py::arg("request"), py::arg("catalogue").none(true));
  // Starts out default-constructed, and Python then sets the fields it needs one by one. Note that
  // after_loss is the Python name of afterLoss.
  py::class_<TableRequest>(m, "TableRequest")
      .def(py::init<>())
      .def_readwrite("mode", &TableRequest::mode)
      .def_readwrite("frequency", &TableRequest::frequency)
      .def_readwrite("length", &TableRequest::length)
      .def_readwrite("connectors", &TableRequest::connectors)
      .def_readwrite("power", &TableRequest::power)
      .def_readwrite("after_loss", &TableRequest::afterLoss);
  // Takes its three strings together at construction, and none can be read or changed from Python
  // afterwards.
  py::class_<AfterLossArguments>(m, "AfterLossArguments")
      .def(py::init<std::string, std::string, std::string>(), py::arg("load_swr"),
           py::arg("load_return_loss"), py::arg("velocity_factor"));
  m.def(
      "budget_json",
      [](const std::string& frequency, const std::optional<std::string>& connectors,
         const std::optional<std::string>& maxLoss, const std::optional<std::string>& minEfficiency,
         const UserCatalogue* c) {
        // The braces fill the request by position, so their order must follow its fields; two
        // optional strings swapped here would still compile.
        return budgetJson(cablesWith(c), {frequency, connectors, maxLoss, minEfficiency});
      },
      py::arg("frequency"), py::arg("connectors").none(true), py::arg("max_loss").none(true),
      py::arg("min_efficiency").none(true), py::arg("catalogue").none(true));
  m.def(
      "link_json",
      [](const std::string& frequency, const std::vector<std::string>& segments,
         const std::vector<std::string>& losses, const std::string& power,
         const AfterLossArguments& afterLoss, const UserCatalogue* c) {
        // Filled by position too: segments and losses have the same type, so only their order
        // tells them apart.
        return linkJson(cablesWith(c), {frequency, segments, losses, power, afterLoss});
      },
      py::arg("frequency"), py::arg("segments"), py::arg("losses"), py::arg("power"),
      py::arg("after_loss"), py::arg("catalogue").none(true));
  m.def(
      "link_file_json",
      [](const std::string& path, const UserCatalogue* c) {
        return linkFileJson(cablesWith(c), path);
      },
      py::arg("path"), py::arg("catalogue").none(true));
  // The names are matched to the parameters of sweep by position. None for jobs means as many
  // threads as the hardware reports.
  m.def("sweep", &sweep, py::arg("frequencies"), py::arg("length"), py::arg("cables").none(true),
        py::arg("connectors").none(true), py::arg("catalogue").none(true),
        py::arg("jobs").none(true));
  m.def("network", &network, py::arg("cable"), py::arg("length"), py::arg("frequencies"),
        py::arg("connectors").none(true), py::arg("velocity_factor").none(true),
        py::arg("catalogue").none(true));
  // Written out by hand, so a status added to RowStatus has no name here until it is added to this
  // tuple too.
  m.attr("status_names") = py::make_tuple(std::string(statusName(RowStatus::Values)),
                                          std::string(statusName(RowStatus::FrequencyTooHigh)),
                                          std::string(statusName(RowStatus::ConnectorNotAvailable)),
                                          std::string(statusName(RowStatus::NoConnectorData)));
}
