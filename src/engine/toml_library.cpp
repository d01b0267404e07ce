// The one place where toml++ is compiled; everywhere else sees only its declarations.
#define TOML_IMPLEMENTATION
#include <toml++/toml.h>
