// A plot module of another build: it has both entry points, but an interface number other than
// this build's, so that quillons refuses it rather than hand it a picture it may read otherwise.
#include <ostream>

#include "cli/plot_drawing.h"

extern "C" int quillonsPlotInterface() {
  return quillons::plotInterface - 1;
}

extern "C" bool quillonsDrawPlot(const quillons::PlotPicture&, std::ostream& out) {
  out << "drawn by a stale module";
  return true;
}
