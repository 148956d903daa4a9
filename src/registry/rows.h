// Rows: what the catalogue lists for each operation, turned into an API
// definition record. The adapter and the native function come from
// the operation itself; the texts are the catalogue's own. Each row also keeps
// the types its code really takes, so a check can hold the texts against them.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/export.h"
#include "registry/api_define.h"
#include "registry/docs.h"
#include "registry/vararg.h"

namespace ko_registry {

// The addressing forms of a family's operations, in form order; none for an
// operation of its own.
enum class addressing_form { none, item, media, selected_media, track_media, selected_track_media };

// A form's name: "Item", "Media", "SelectedMedia", "TrackMedia",
// "SelectedTrackMedia"; "" for none.
const char* form_name(addressing_form f);

struct catalogue_row {
    api_define record;
    std::string name;              // API name without KO_
    std::string code_return_type;  // what the code returns, as a definition would say it
    std::string code_param_types;  // what the code takes, as a definition would say it
    std::string family = {};       // the family's verb and property ("GetVolume"); empty for a row of its own
    addressing_form form = addressing_form::none;  // its form within the family
    const doc* reference = nullptr;                // what the reference says of it (a family's, for its forms)
    const module_doc* module = nullptr;            // for a row whose arrays REAPER cannot pass: the module's texts
};

api_define make_record(void* func, void* vararg, const char* name, const char* return_type, const char* param_types,
                       const char* param_names, const char* help);

// A row of the operation an adapter calls: the native function registered,
// the return type and the parameter types come from the operation's
// signature; the name, the parameter names and the help are the catalogue's.
template <class Adapter>
catalogue_row row(void* vararg, const char* name, const std::string& param_names, const char* help) {
    const std::string return_type = Adapter::definition_return();
    const std::string param_types = Adapter::param_types();
    return {make_record(Adapter::native_function(), vararg, name, return_type.c_str(), param_types.c_str(),
                        param_names.c_str(), help),
            name, return_type, param_types};
}

// Everything a family's rows publish besides what its signature says: one
// help text per form; where the catalogue publishes a form's parameter names
// otherwise than the addressing form's names followed by the family's own,
// that form's names whole (null: derived), both in form order (Item, Media,
// Selected Media, Track Media, Selected Track Media); and what the reference
// says of the family.
struct family_texts {
    const char* help[5];
    const char* names[5];
    doc reference;
};

// The five rows of the family (its verb and property) from its forms'
// adapters (Adapters, in form order), their names and the family's own
// parameter names. Each row knows its family and its form.
template <class... Adapters>
std::vector<catalogue_row> family_rows(const char* family, void* const (&varargs)[5], const char* const (&names)[5],
                                       const char* own_names, const family_texts& texts) {
    static const addressing_form order[5] = {addressing_form::item, addressing_form::media,
                                             addressing_form::selected_media, addressing_form::track_media,
                                             addressing_form::selected_track_media};
    static const char* const addressing[5] = {"item", "projID,itemID", "projID,selectItemID",
                                              "projID,trackID,trackItemID", "projID,selectTrackID,trackItemID"};
    std::vector<catalogue_row> out;
    std::size_t form = 0;
    auto one = [&](auto adapter) {
        using Adapter = decltype(adapter);
        std::string param_names = addressing[form];
        if (*own_names != '\0') param_names += std::string(",") + own_names;
        if (texts.names[form] != nullptr) param_names = texts.names[form];
        out.push_back(row<Adapter>(varargs[form], names[form], param_names, texts.help[form]));
        out.back().family = family;
        out.back().form = order[form];
        out.back().reference = &texts.reference;
        ++form;
    };
    (one(Adapters{}), ...);
    return out;
}

// Joins the rows of several families, in order.
std::vector<catalogue_row> join(std::initializer_list<std::vector<catalogue_row>> parts);

// A row whose arrays ReaScript cannot pass: listed with its help, working
// only through the Lua module and the Python functions.
catalogue_row array_row(const char* name, const char* return_type, const char* param_types, const char* param_names,
                        const char* help, const module_doc& module);

}  // namespace ko_registry

// The adapter REAPER calls for a row whose arrays it cannot pass: does
// nothing and answers null. Spelt as published: the name is exported.
extern "C" KO_EXPORT void* __verarg_empty(void** arglist, int numparms) noexcept;

// The row of an operation of one shape only: its parameter names and help
// as the catalogue publishes them, then what the reference says of it (the
// fields of a doc). The texts live as long as the library.
#define KO_ROW(NS, NAME, NAMES, HELP, ...)                                                                \
    [] {                                                                                                  \
        static const ko_registry::doc reference{__VA_ARGS__};                                             \
        ko_registry::catalogue_row row = ko_registry::row<ko_registry::plain_adapter<&ko_api::NS::NAME>>( \
            ko_registry::untyped(&__vararg_##NAME), #NAME, NAMES, HELP);                                  \
        row.reference = &reference;                                                                       \
        return row;                                                                                       \
    }()

// The row of an operation whose arrays ReaScript cannot pass, then the Lua
// module's texts for it (the fields of a module_doc).
#define KO_ARRAY_ROW(NS, NAME, RET, TYPES, NAMES, HELP, ...)                   \
    [] {                                                                       \
        static const ko_registry::module_doc module{__VA_ARGS__};              \
        return ko_registry::array_row(#NAME, RET, TYPES, NAMES, HELP, module); \
    }()

namespace ko_registry {
// The answer to a script call whose slots an adapter refuses: the error code
// is UNEXPECTED_ERROR and the result null.
void* refused_call() noexcept;

template <class Adapter>
void* adapt(void** arglist, int numparms) noexcept {
    if (!Adapter::accepts(arglist, numparms)) return refused_call();
    return Adapter::call(arglist, numparms);
}
}  // namespace ko_registry

// The exported script adapter __vararg_NAME of an operation.
#define KO_VARARG(NS, NAME)                                                                          \
    extern "C" KO_EXPORT void* __vararg_##NAME(void** arglist, int numparms) noexcept {              \
        return ko_registry::adapt<ko_registry::plain_adapter<&ko_api::NS::NAME>>(arglist, numparms); \
    }
#define KO_VARARG_VALUE(NS, NAME)                                                                    \
    extern "C" KO_EXPORT void* __vararg_##NAME(void** arglist, int numparms) noexcept {              \
        return ko_registry::adapt<ko_registry::value_adapter<&ko_api::NS::NAME>>(arglist, numparms); \
    }
