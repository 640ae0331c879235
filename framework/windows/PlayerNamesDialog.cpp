#include "PlayerNamesDialog.h"

namespace vantrell {

void RunPlayerNamesDialog(Framework&) {}

}  // namespace vantrell
