#pragma once
#include "records/LUMBAObject.h"

// The recommendation project object made by PROJECT::Create_RecProject: the header is the whole
// record.
class REC_PROJECT : public LUMBAObject {};
