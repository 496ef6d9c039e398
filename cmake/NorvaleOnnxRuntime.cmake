# ONNX Runtime: the system package where the distribution has one, otherwise
# the copy that scripts/install-deps.sh unpacks under third_party/onnxruntime.
find_package(onnxruntime QUIET)
if(TARGET onnxruntime::onnxruntime)
    set(NORVALE_ORT_TARGET onnxruntime::onnxruntime)
else()
    set(NORVALE_ORT_ROOT ${CMAKE_SOURCE_DIR}/third_party/onnxruntime CACHE PATH
        "ONNX Runtime tree with include/ and lib/, used when the system has none")
    set(_ort_root ${NORVALE_ORT_ROOT})
    find_path(ORT_INCLUDE_DIR onnxruntime_cxx_api.h
        PATHS ${_ort_root}/include ${_ort_root}/include/onnxruntime
        NO_DEFAULT_PATH)
    find_library(ORT_LIBRARY NAMES onnxruntime libonnxruntime.so.1.21.0
        PATHS ${_ort_root}/lib NO_DEFAULT_PATH)
    if(NOT ORT_INCLUDE_DIR OR NOT ORT_LIBRARY)
        message(WARNING "ONNX Runtime not found; run scripts/install-deps.sh (the analysis layer will not build)")
        return()
    endif()
    add_library(norvale_onnxruntime SHARED IMPORTED GLOBAL)
    set_target_properties(norvale_onnxruntime PROPERTIES
        IMPORTED_LOCATION ${ORT_LIBRARY}
        IMPORTED_NO_SONAME FALSE
        INTERFACE_INCLUDE_DIRECTORIES ${ORT_INCLUDE_DIR})
    set(NORVALE_ORT_TARGET norvale_onnxruntime)
    get_filename_component(_ort_libdir ${ORT_LIBRARY} DIRECTORY)
    # The executable, the tests and the benchmarks find the library through
    # their run path, without any environment variable.
    list(APPEND CMAKE_BUILD_RPATH ${_ort_libdir})
endif()
