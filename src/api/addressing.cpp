// What the reference says of the addressing forms, and of the parameters
// whose meaning is the same wherever they appear.
#include "api/catalogue.h"
#include "api/causes.h"

using namespace ko_api::causes;

const std::vector<ko_registry::form_doc>& ko_api::form_docs() {
    static const std::vector<ko_registry::form_doc> all = {
        {"MediaItem",
         "Item",
         {"the item (a handle)"},
         {{ITEM_NOT_FOUND, "the handle is not a live item: deleted, or not an item at all"}}},
        {"Media",
         "Media",
         {"the project (0 or nil: the active project)", "index of the item among all items of the project, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project}, {ITEM_NOT_FOUND, "the project has no item at that index"}}},
        {"SelectedMedia",
         "Selected Media",
         {"the project (0 or nil: the active project)", "index among the selected items of the project, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project}, {ITEM_NOT_FOUND, "fewer items than that are selected"}}},
        {"TrackMedia",
         "Track Media",
         {"the project (0 or nil: the active project)", "index of the track in the project, from 0",
          "index of the item in the track, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project},
          {TRACK_NOT_FOUND, "the project has no track at that index"},
          {ITEM_NOT_FOUND, k_no_track_item}}},
        {"SelectedTrackMedia",
         "Selected Track Media",
         {"the project (0 or nil: the active project)", "index among the selected tracks of the project, from 0",
          "index of the item in the track, from 0"},
         {{PROJECT_NOT_FOUND, k_no_project},
          {TRACK_NOT_FOUND, "fewer tracks than that are selected"},
          {ITEM_NOT_FOUND, k_no_track_item}}},
    };
    return all;
}

const std::vector<ko_registry::text_of>& ko_api::common_texts() {
    static const std::vector<ko_registry::text_of> texts = {
        {"projID", "the project (0 or nil: the active project)"},
        {"track", "the track (a handle)"},
        {"item", "the item (a handle)"},
        {"trackID", "index of the track in the project, from 0"},
        {"selectTrackID", "index among the selected tracks of the project, from 0"},
        {"itemID", "index of the item among all items of the project, from 0"},
        {"selectItemID", "index among the selected items of the project, from 0"},
        {"trackItemID", "index of the item in the track, from 0"},
        {"mediaType", k_types},
        {"allCountOut", "how many items the scope holds"},
        {"typeCountOut", "how many of them play a source of mediaType"},
        {"selectType", "true selects, false unselects"},
        {"filePath", "path of the media file"},
        {"startEndType", k_start_end},
        {"setSecond", "time in seconds, measured as startEndType says"},
        {"setFrame", "time in frames at the project's frame rate, measured as startEndType says"},
    };
    return texts;
}
