// The texts of the message table, split by who needs them: the frame's own texts (error box,
// reader, help names) and the texts written for the catalog program.
#pragma once

#include "frame/messages.h"

namespace frame {

void FillFrameTexts(MessageTables& t);
void FillCatalogTexts(MessageTables& t);
void FillKeyLabels(MessageTables& t);

}  // namespace frame
