# Generates the classes of every schema in proto/ and adds them to a target. They are included as "messages/NAME.pb.h".
# They are compiled apart, without warnings and without clang-tidy, since their code is not ours to mend.
function(quellstar_schemas target)
    set(folder ${PROJECT_BINARY_DIR}/generated/messages)
    file(MAKE_DIRECTORY ${folder})
    file(GLOB schemas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/proto/*.proto)
    add_library(${target}_generated OBJECT)
    target_link_libraries(${target}_generated PUBLIC quellstar_common)
    set_target_properties(${target}_generated PROPERTIES CXX_CLANG_TIDY "" COMPILE_OPTIONS -w)
    target_link_libraries(${target} PUBLIC ${target}_generated)
    foreach(schema IN LISTS schemas)
        cmake_path(GET schema STEM name)
        set(outputs ${folder}/${name}.pb.cc ${folder}/${name}.pb.h)
        add_custom_command(OUTPUT ${outputs}
            COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/proto --cpp_out=${folder} ${schema}
            DEPENDS ${schema}
            COMMENT "Generating the classes of ${name}.proto")
        target_sources(${target}_generated PRIVATE ${outputs})
    endforeach()
endfunction()
