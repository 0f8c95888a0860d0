#include "report/result_row_writer.h"

namespace quillons {

void writeResultRow(OutputDevice& device, const ResultRow& row, CalcMode mode) {
  device.tabTo(4);
  device.writeText(row.name);
  const bool insertionLoss = mode == CalcMode::InsertionLossMode;
  if (row.status == RowStatus::FrequencyTooHigh ||
      (insertionLoss && row.status == RowStatus::ConnectorNotAvailable)) {
    device.tabTo(25);
    device.writeText(row.message);
  } else if (insertionLoss) {
    device.tabTo(20);
    device.writeFormatted("###.##            ###.##",
                          {row.attenuationPer100, row.totalAttenuation});
    device.tabTo(53);
    device.writeFormatted("###.##         ###.##", {row.insertionLoss, row.efficiency});
  } else {
    device.tabTo(25);
    device.writeFormatted("###.##                ###.##",
                          {row.attenuationPer100, row.totalAttenuation});
    device.tabTo(70);
    device.writeFormatted("###.##", {row.efficiency});
  }
  device.lineEnd();
}

}  // namespace quillons
