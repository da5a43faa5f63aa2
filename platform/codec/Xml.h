#pragma once
// The XML helpers live in platform/xml; this header keeps the codec path.
#include "platform/xml/Xml.h"
