# norvale_add_test(<name> LABEL <layer> SOURCES <files...> LIBS <targets...>)
# One Qt Test executable registered with CTest, labelled with its layer.
# Every test runs offscreen and in a temporary folder of its own.
function(norvale_add_test name)
    cmake_parse_arguments(T "" "LABEL;TIMEOUT" "SOURCES;LIBS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE Qt6::Test ${T_LIBS})
    add_test(NAME ${name} COMMAND ${name})
    if(NOT T_TIMEOUT)
        set(T_TIMEOUT 600)
    endif()
    set_tests_properties(${name} PROPERTIES
        LABELS "${T_LABEL}"
        TIMEOUT ${T_TIMEOUT}
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen;QT_LOGGING_RULES=qt.qpa.*=false;NORVALE_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()

# norvale_add_layer(<target> [EXCLUDE <regex>] DEPS <targets...>)
# One static library per layer from every source file in the calling folder,
# so that adding a unit needs no edit here.
function(norvale_add_layer target)
    cmake_parse_arguments(L "" "EXCLUDE" "DEPS" ${ARGN})
    file(GLOB _srcs CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    if(L_EXCLUDE)
        list(FILTER _srcs EXCLUDE REGEX "${L_EXCLUDE}")
    endif()
    list(FILTER _srcs INCLUDE REGEX "\\.(cpp|h)$")
    set(_units ${_srcs})
    list(FILTER _units INCLUDE REGEX "\\.cpp$")
    if(_units)
        add_library(${target} STATIC ${_srcs})
        set(_scope PUBLIC)
    else()
        # A layer without units yet still links as a name.
        add_library(${target} INTERFACE)
        set(_scope INTERFACE)
    endif()
    target_include_directories(${target} ${_scope} ${CMAKE_SOURCE_DIR})
    target_link_libraries(${target} ${_scope} ${L_DEPS})
endfunction()

# norvale_layer_tests(<layer> LIBS <targets...> [COMMON <names...>])
# Every tst_*.cpp in the calling folder becomes one test executable labelled
# <layer>; the folder's other .cpp/.h files (fixtures, fakes) join each of them,
# and so do the named fixtures of tests/common (<name>.cpp and <name>.h) that
# the tests of several layers share.
function(norvale_layer_tests layer)
    cmake_parse_arguments(T "" "" "LIBS;COMMON" ${ARGN})
    file(GLOB _tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tst_*.cpp)
    file(GLOB _shared CONFIGURE_DEPENDS
        ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    list(FILTER _shared EXCLUDE REGEX "/tst_[^/]*\\.cpp$")
    foreach(c ${T_COMMON})
        list(APPEND _shared ${CMAKE_SOURCE_DIR}/tests/common/${c}.cpp ${CMAKE_SOURCE_DIR}/tests/common/${c}.h)
    endforeach()
    foreach(t ${_tests})
        get_filename_component(_name ${t} NAME_WE)
        norvale_add_test(${_name} LABEL ${layer} SOURCES ${t} ${_shared} LIBS ${T_LIBS})
        target_include_directories(${_name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR})
        if(T_COMMON)
            target_include_directories(${_name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/common)
        endif()
    endforeach()
endfunction()
