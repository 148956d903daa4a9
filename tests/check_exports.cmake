# Checks the dynamic symbol table of each deliverable: the entry points and
# the operations are there; nothing of Lua, of the C++ runtime's templates or
# of the bound host-function variables leaks out.
string(REPLACE "|" ";" libs "${LIBS}")

# The adapters each deliverable exports are exactly those of the functions in
# the reference generated from the catalogue, less the ones taking arrays,
# which ReaScript cannot pass and which are registered with the empty adapter.
file(READ "${CMAKE_CURRENT_LIST_DIR}/../docs/api.md" reference)
string(REPLACE ";" "," reference "${reference}")
string(REGEX MATCHALL "\n\\| [0-9]+ \\| `KO_[^\n]*" functions "${reference}")
set(with_adapter "")
foreach(line ${functions})
  string(REGEX MATCH "`KO_([A-Za-z]+)`" _ "${line}")
  set(name "${CMAKE_MATCH_1}")
  if(NOT line MATCHES "[Aa]rray\\* [A-Za-z]+`")
    list(APPEND with_adapter "__vararg_${name}")
  endif()
endforeach()
if(NOT with_adapter)
  message(FATAL_ERROR "no functions found in docs/api.md")
endif()
list(SORT with_adapter)
foreach(lib ${libs})
  execute_process(COMMAND nm -D --defined-only ${lib} OUTPUT_VARIABLE symbols RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "nm failed on ${lib}")
  endif()
  foreach(wanted ReaperPluginEntry REAPERAPI_LoadAPI roadApi __vararg_GetMediaItemSelect __verarg_empty
                 _ZN6ko_api9mediaItem18GetMediaItemSelectEP10ReaProjectii _ZN10ko_utility7StricmpEPKcS1_
                 _ZTVN9ko_object7ko_PathE _ZN6ko_api6cursol21GetPlayCursorPositionEP10ReaProjectPd
                 _ZN10ko_utility6formatIJPKcEEENSt7__cxx1112basic_stringIcSt11char_traitsIcESaIcEEES2_DpT_)
    string(FIND "${symbols}" " ${wanted}\n" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${lib} does not export ${wanted}")
    endif()
  endforeach()
  foreach(unwanted " lua_" " luaL_" " luaopen_base" " GetMediaItem\n" " plugin_register\n" "_ZNSt" "_ZNKSt" "ko_sim")
    string(FIND "${symbols}" "${unwanted}" at)
    if(NOT at EQUAL -1)
      message(FATAL_ERROR "${lib} exports${unwanted}")
    endif()
  endforeach()
  string(REGEX MATCHALL "__vararg_[A-Za-z]+" adapters "${symbols}")
  list(SORT adapters)
  if(NOT adapters STREQUAL with_adapter)
    set(missing ${with_adapter})
    list(REMOVE_ITEM missing ${adapters})
    set(extra ${adapters})
    list(REMOVE_ITEM extra ${with_adapter})
    message(FATAL_ERROR "${lib} exports the wrong adapters; missing: ${missing}; not in the reference: ${extra}")
  endif()
endforeach()
