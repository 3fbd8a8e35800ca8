#include "framework/tables/DataTableSingleton.h"

#include <fmt/core.h>

#include <stdexcept>

namespace Korvane {

void Detail::RefuseTableChange(const std::type_info& table, const std::string& objectName) {
    throw std::logic_error(fmt::format("Data Table Cannot Be Modified: [{}] {}", PlainName(table), objectName));
}

}  // namespace Korvane
