#pragma once

#include <string>
#include <string_view>

/// Binary data. A string holds any bytes, and every file, archive and network library takes one.
using Bytes = std::string;
using BytesView = std::string_view;
