#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

// Owners of OpenGL objects. They convert to the object's name, and live only while the window's context does.
namespace Korvane::Gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Owned {
public:
    Owned() { Generate(1, &name); }
    Owned(Owned&& other) noexcept : name(std::exchange(other.name, 0)) {}
    Owned& operator=(Owned&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    ~Owned() { Delete(1, &name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using Buffer = Owned<glGenBuffers, glDeleteBuffers>;
using VertexArray = Owned<glGenVertexArrays, glDeleteVertexArrays>;
using Texture = Owned<glGenTextures, glDeleteTextures>;
using Framebuffer = Owned<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Owned<glGenRenderbuffers, glDeleteRenderbuffers>;

class Program {
public:
    /// GLSL ES 3.00 without its version line. Throws `DisplayError`.
    Program(const char* vertexSource, const char* fragmentSource);
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(name); }

    operator GLuint() const { return name; }
    GLint Uniform(const char* uniformName) const { return glGetUniformLocation(name, uniformName); }

private:
    GLuint name;
};

/// 8-bit RGBA, filtered smoothly and clamped at its edges; it is left bound. `pixels` may be null.
Texture MakeTexture(int width, int height, const void* pixels);

/// Switches on an attribute of the bound vertex array and feeds it from the bound buffer. Bytes arrive as 0 to 1.
void SetAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset);

/// Binds `buffer` and replaces its content with data for this frame.
template <class T>
void Stream(GLenum target, const Buffer& buffer, std::span<const T> data) {
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(data.size_bytes()), data.data(), GL_STREAM_DRAW);
}

}  // namespace Korvane::Gl
