#include "api/error.h"

namespace ko_error {

CommonExeption::~CommonExeption() = default;

}  // namespace ko_error
