#include "published/exception.h"

ko_error::CommonExeption::~CommonExeption() = default;
