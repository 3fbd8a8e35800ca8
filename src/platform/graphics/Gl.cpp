/*
 * Builds shader programs and textures, and describes vertex attributes, for the painters. The
 * functions work on OpenGL's current bindings, so they need a current context and the order of
 * binding matters.
 */
#include "platform/graphics/Gl.h"

#include <array>
#include <string>

#include "platform/graphics/DisplayError.h"

namespace Korvane::Gl {

namespace {

// The version has to be the very first line of a shader, and fragment shaders have no default
// precision for floats, so both are put before each source.
constexpr const char* Preamble = "#version 300 es\nprecision highp float;\n";

void Attach(GLuint program, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    const std::array parts{Preamble, source};
    glShaderSource(shader, parts.size(), parts.data(), nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // OpenGL only marks an attached shader for deletion, so it lives on until its program is
    // deleted.
    glDeleteShader(shader);
}

}  // namespace

Program::Program(const char* vertexSource, const char* fragmentSource) : name(glCreateProgram()) {
    Attach(name, GL_VERTEX_SHADER, vertexSource);
    Attach(name, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(name);

    GLint linked = GL_FALSE;
    glGetProgramiv(name, GL_LINK_STATUS, &linked);
    // Compile errors are not queried one by one, because a shader that did not compile makes
    // linking fail as well.
    if (linked) return;
    std::array<char, 256> report{};
    glGetProgramInfoLog(name, report.size(), nullptr, report.data());
    // A constructor that throws gets no destructor call, so the name is released here.
    glDeleteProgram(name);
    const std::string reason = report.data();
    throw DisplayError("the graphics driver refused a shader: " + reason.substr(0, reason.find('\n')));
}

Texture MakeTexture(int width, int height, const void* pixels) {
    Texture texture;
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    // The default minifying filter expects mipmaps; without them the texture would be incomplete
    // and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized, so a colour byte of 255 reaches the shader as 1. The
    // offset counts from the start of the bound buffer, though OpenGL takes it as a pointer.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace Korvane::Gl
