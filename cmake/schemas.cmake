# Generates the classes of every schema in proto/ and adds them to a target. They are included as "messages/NAME.pb.h".
function(quellstar_schemas target)
    set(folder ${PROJECT_BINARY_DIR}/generated/messages)
    file(MAKE_DIRECTORY ${folder})
    file(GLOB schemas CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/proto/*.proto)
    foreach(schema IN LISTS schemas)
        cmake_path(GET schema STEM name)
        set(outputs ${folder}/${name}.pb.cc ${folder}/${name}.pb.h)
        add_custom_command(OUTPUT ${outputs}
            COMMAND protobuf::protoc --proto_path=${PROJECT_SOURCE_DIR}/proto --cpp_out=${folder} ${schema}
            DEPENDS ${schema}
            COMMENT "Generating the classes of ${name}.proto")
        target_sources(${target} PRIVATE ${outputs})
        set_source_files_properties(${folder}/${name}.pb.cc PROPERTIES
            SKIP_UNITY_BUILD_INCLUSION ON SKIP_PRECOMPILE_HEADERS ON COMPILE_OPTIONS -w)
    endforeach()
endfunction()
