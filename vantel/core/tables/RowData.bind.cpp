/*
 * Registers RowData with the type registry under its qualified name, in the Framework group.
 */
#include "vantel/core/tables/RowData.h"

#include "platform/engine/TypeRegistry.h"

namespace QX::Vantel::Data {

void RowData::RegisterType(engine::TypeRegistry& registry)
{
    registry.Type<RowData>("QX.Vantel.Data.RowData", engine::TypeGroup::Framework);
}

} // namespace QX::Vantel::Data
