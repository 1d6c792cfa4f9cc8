/*
 * Looks up catalogue texts by passing their number to chtxtg.
 */
#include "setmvx/dialogue/texts.h"

#include "records/numeric/catalogue.h"

namespace mvx::setmvx {

std::string catalogue_text(Text number) { return records::chtxtg(number); }

}  // namespace mvx::setmvx
