/*
 * Builds an OpenGL program from two GLSL sources when it is first used, and again when its GPU
 * object no longer exists, which is why the sources are kept. `use` has to come before `uniform`,
 * since locations are asked of the program that exists at that moment. Locations and uniform
 * values found before a recompile do not carry over.
 */
#include "engine/gpu/ShaderProgram.h"

#include "base/log/Log.h"

#include <GLES3/gl3.h>

#include <utility>

namespace qm {

namespace {

constexpr const char* PREAMBLE = "#version 300 es\nprecision highp float;\n";
constexpr GLsizei REPORT_LENGTH = 1024;

/// Returns what the compiler has to say.
std::string attachShader(GLuint program, GLenum type, const std::string& source) {
    const GLuint shader = glCreateShader(type);
    // OpenGL joins the strings in order, and `#version` has to come before any other code, so the
    // preamble goes first.
    const char* const texts[] = {PREAMBLE, source.c_str()};
    glShaderSource(shader, 2, texts, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // Starts empty so that it is a valid string even if OpenGL writes nothing into it.
    char report[REPORT_LENGTH] = "";
    glGetShaderInfoLog(shader, REPORT_LENGTH, nullptr, report);
    // An attached shader is merely marked here; OpenGL frees it once the program lets go of it.
    glDeleteShader(shader);
    return report;
}

} // namespace

ShaderProgram::ShaderProgram(std::string vertexSource, std::string fragmentSource)
    : _vertexSource(std::move(vertexSource)), _fragmentSource(std::move(fragmentSource)) {}

bool ShaderProgram::use(GpuContext& context) {
    const bool isNew = !_program.exists();
    if (isNew) {
        compile(context);
    }
    glUseProgram(_program.id());
    return isNew;
}

int ShaderProgram::uniform(const char* name) const {
    return glGetUniformLocation(_program.id(), name);
}

void ShaderProgram::compile(GpuContext& context) {
    const GLuint program = _program.create(context);
    const std::string vertexReport = attachShader(program, GL_VERTEX_SHADER, _vertexSource);
    const std::string fragmentReport = attachShader(program, GL_FRAGMENT_SHADER, _fragmentSource);
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // Logged, not thrown: this is also what happens when the context is lost in the middle of a frame.
    if (!linked) {
        error("A shader does not compile", vertexReport, fragmentReport);
    }
}

} // namespace qm
