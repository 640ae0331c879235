#pragma once

namespace vantrell {

class Framework;

// Shows the player-names dialog modally and returns when the user has closed it.
void RunPlayerNamesDialog(Framework& framework);

}  // namespace vantrell
