#include "ses.h"
