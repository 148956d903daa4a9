// Fade-in and fade-out of an item: shapes and lengths.
#include "api/catalogue.h"
#include "api/causes.h"
#include "api/media_item.h"
#include "support/utility.h"

namespace ko_api::mediaItem {

result<bool> work::GetFade(MediaItem* item, int* inTypeOut, double* inLenOut, int* outTypeOut, double* outLenOut) {
    const double in_length = ko_support::round(GetMediaItemInfo_Value(item, "D_FADEINLEN"), 2);
    const double out_length = ko_support::round(GetMediaItemInfo_Value(item, "D_FADEOUTLEN"), 2);
    const double in_shape = GetMediaItemInfo_Value(item, "C_FADEINSHAPE");
    const double out_shape = GetMediaItemInfo_Value(item, "C_FADEOUTSHAPE");
    put(inLenOut, in_length);
    put(outLenOut, out_length);
    put(inTypeOut, to_int(in_shape));
    put(outTypeOut, to_int(out_shape));
    return true;
}

// The four values are written all or none.
result<bool> work::SetFade(MediaItem* item, int inType, double inLen, int outType, double outLen) {
    KO_CHECK(check_finite(inLen));
    KO_CHECK(check_finite(outLen));
    staged_writes writes;
    KO_CHECK(writes.item(item, "C_FADEINSHAPE", inType));
    KO_CHECK(writes.item(item, "C_FADEOUTSHAPE", outType));
    KO_CHECK(writes.item(item, "D_FADEINLEN", inLen));
    KO_CHECK(writes.item(item, "D_FADEOUTLEN", outLen));
    writes.commit();
    UpdateArrange();
    return true;
}

}  // namespace ko_api::mediaItem

using namespace ko_api::causes;

// Help texts and the parameter names given whole are published as they stand.
std::vector<ko_registry::catalogue_row> ko_api::rows::fades() {
    return ko_registry::join({
        KO_FAMILY_ROWS(Get, Fade,
                       {"Get Media Item Fade", "Get Media Fade", "Get Select Media Fade", "Get Track Media Fade",
                        "Get Select Track Media Fade"},
                       {},
                       {"The item's fade-in and fade-out.",
                        {{"inTypeOut", k_in_shape},
                         {"inLenOut", "fade-in length in seconds, to 2 decimals"},
                         {"outTypeOut", k_out_shape},
                         {"outLenOut", "fade-out length in seconds, to 2 decimals"}},
                        {}}),
        KO_FAMILY_ROWS(
            Set, Fade,
            {"Set Media Item Fade", "Set Media Fade", "Set Select Media Fade", "Set Track Media Fade",
             "Set Select Track Media Fade"},
            {},
            {"Sets the item's fade-in and fade-out; the four values are written all or none, the shapes as given.",
             {{"inType", k_in_shape},
              {"inLen", "fade-in length in seconds"},
              {"outType", k_out_shape},
              {"outLen", "fade-out length in seconds"}},
             {refused("a length is not a finite number, or REAPER refused one of the four values: then none is "
                      "changed")}}),
    });
}
