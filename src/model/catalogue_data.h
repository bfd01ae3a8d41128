// The catalogue text, generated at build time from data/i-beams-gost-r-57837-2017.txt.
#pragma once

namespace vertan {
extern const char* const kCatalogueText;
}
