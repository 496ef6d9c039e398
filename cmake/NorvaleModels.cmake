# Model files found in the cache that scripts/install-deps.sh fills are copied
# into the "models" folder beside the executables, where the application, the
# tests and the benchmarks look for them. configure_file makes a changed cache
# file trigger a new configure, so the copy never goes stale.
set(NORVALE_MODELS_CACHE ${CMAKE_SOURCE_DIR}/third_party/models CACHE PATH
    "Folder whose model files are copied into the models folder beside the executables")
set(NORVALE_MODELS_DIR ${CMAKE_RUNTIME_OUTPUT_DIRECTORY}/models)

set(_norvale_ocr_models PP-OCRv4_det.onnx PP-OCRv4_rec.onnx ppocr_keys_v1.txt)
# The classifier is optional: the application runs without it.
set(_norvale_cls_models imagenet_cls.onnx imagenet_labels.txt)

set(_missing)
foreach(_model IN LISTS _norvale_ocr_models _norvale_cls_models)
    if(EXISTS ${NORVALE_MODELS_CACHE}/${_model})
        configure_file(${NORVALE_MODELS_CACHE}/${_model} ${NORVALE_MODELS_DIR}/${_model} COPYONLY)
    elseif(_model IN_LIST _norvale_ocr_models)
        list(APPEND _missing ${_model})
    endif()
endforeach()
if(_missing)
    message(WARNING "OCR models missing from ${NORVALE_MODELS_CACHE}: ${_missing}; "
        "run scripts/install-deps.sh")
else()
    message(STATUS "OCR models: ${NORVALE_MODELS_DIR}")
endif()
unset(_missing)
unset(_model)
