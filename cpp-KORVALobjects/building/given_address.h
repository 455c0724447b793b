#pragma once
#include "store/ruvo.h"

// The set-up joins B-ADDRESS from B-ADDRESS-0 to B-ADDRESS-3, and the
// certificate reads only those lines, B-COUNTY and B-POSTCODE: a B-ADDRESS
// the user gave that the joined lines would overwrite is a counted warning in
// the listing and the error file, and on the console, naming the keywords
// that reach the certificate. Called on a user's building before the set-up.
void WarnGivenAddressOverwritten(RUVO &ruvo, int general);
