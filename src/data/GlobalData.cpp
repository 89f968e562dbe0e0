#include "data/GlobalData.h"

void GlobalData::ForgetTables() { DataTable::numberSuffix_.reset(); }
