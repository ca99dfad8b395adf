# How each kind of target is compiled. The tools are optimised in every build type: the asset
# generators run during the build and the simulator plays thousands of games in the checks.
# With KONTORIX_SANITIZE the layers, their test programs, the corpus replays, the simulator and
# the state description carry AddressSanitizer and UndefinedBehaviorSanitizer (plus the
# standard library's bounds checks, which see an index off an array inside a struct where ASan
# sees valid memory); the layers at -O1 so the simulator checks stay quick, the test sources
# unoptimised so they compile quickly. The asset generators and their tests carry no sanitizer.

find_program(KONTORIX_CCACHE ccache)
if(KONTORIX_CCACHE AND NOT DEFINED CMAKE_CXX_COMPILER_LAUNCHER)
    # ccache caches the files that use the test programs' precompiled headers only when it
    # need not check the headers' defines, time macros and time stamps. -Werror changes no
    # object that compiles, so builds with and without it share the cache.
    set(CMAKE_CXX_COMPILER_LAUNCHER
        ${CMAKE_COMMAND} -E env
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_IGNOREOPTIONS=-Werror ${KONTORIX_CCACHE})
endif()

set(kontorix_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=undefined
                            -fno-omit-frame-pointer)
# Only where the build type does not optimise already (Debug or none).
set(kontorix_unoptimised $<NOT:$<CONFIG:Release,RelWithDebInfo,MinSizeRel>>)

# kontorix_sanitize(<target>...): the sanitizers, when KONTORIX_SANITIZE is on.
function(kontorix_sanitize)
    if(NOT KONTORIX_SANITIZE)
        return()
    endif()
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE ${kontorix_sanitize_flags})
        target_compile_definitions(${target} PRIVATE _GLIBCXX_ASSERTIONS)
        # A static library hands the runtime on to whatever links it.
        target_link_options(${target} PUBLIC -fsanitize=address,undefined)
    endforeach()
endfunction()

# kontorix_optimise(<level> <target>...): e.g. -O2, in builds that do not optimise already.
function(kontorix_optimise level)
    foreach(target IN LISTS ARGN)
        target_compile_options(${target} PRIVATE $<${kontorix_unoptimised}:${level}>)
    endforeach()
endfunction()

# Every target defined in a folder and the folders below it.
function(kontorix_targets_below folder out)
    get_property(found DIRECTORY ${folder} PROPERTY BUILDSYSTEM_TARGETS)
    get_property(subfolders DIRECTORY ${folder} PROPERTY SUBDIRECTORIES)
    foreach(sub IN LISTS subfolders)
        kontorix_targets_below(${sub} below)
        list(APPEND found ${below})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Called once every folder is added.
function(kontorix_apply_flags)
    get_property(layers GLOBAL PROPERTY KONTORIX_LAYERS)
    get_property(tests GLOBAL PROPERTY KONTORIX_TESTS)
    kontorix_sanitize(${layers} ${tests})
    foreach(tool IN ITEMS kontorix-sim kontorix_state)
        if(TARGET ${tool})
            kontorix_sanitize(${tool})
        endif()
    endforeach()
    if(KONTORIX_SANITIZE)
        kontorix_optimise(-O1 ${layers})
    endif()
    kontorix_targets_below(${CMAKE_SOURCE_DIR}/tools tools)
    foreach(tool IN LISTS tools)
        get_target_property(type ${tool} TYPE)
        if(type STREQUAL "EXECUTABLE")
            kontorix_optimise(-O2 ${tool})
        endif()
    endforeach()
endfunction()

# kontorix_qt_pch(<target>): the Qt widget headers most of the front end's files include,
# precompiled once for the target. Each file still includes what it uses.
function(kontorix_qt_pch target)
    target_precompile_headers(${target} PRIVATE
        <QApplication> <QDialog> <QDialogButtonBox> <QGridLayout> <QGroupBox> <QHBoxLayout>
        <QLabel> <QLineEdit> <QPushButton> <QString> <QVBoxLayout> <QWidget> <algorithm>
        <memory> <optional> <string> <vector>)
endfunction()
