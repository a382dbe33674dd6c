/*
 * Owns OpenGL objects: constructors create them and destructors delete them, so both need the
 * context to be current. Meshes and textures are uploaded on their first Draw or Bind, and the
 * owner is kept in the uploaded member of the mesh or texture itself. Render targets and shadow
 * maps build on GpuTexture, whose constructor leaves the new texture bound for the calls that
 * follow. Shader programs compile both stages from one source and remember where their uniforms
 * are.
 */
#include "engine/render/gl/Gpu.h"

#include <stdexcept>

namespace {

struct MeshVertex {
    Vec3 position;
    Color32 color;
    glm::i8vec4 normal;
};

// Does not look at the result: a failed stage shows when ShaderProgram links, and its log is read
// there.
GLuint CompileStage(GLenum inStage, const std::string& inSource) {
    const GLuint shader = glCreateShader(inStage);
    const char* text = inSource.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

}  // namespace

GpuMesh::GpuMesh(const Mesh& inMesh) {
    std::vector<MeshVertex> packed(inMesh.vertices.size());
    // Vertices without a colour become white, those without a normal point up. Normals are stored
    // as signed bytes, so 1 becomes 127 and is read back as 1.
    for (size_t i = 0; i < packed.size(); ++i)
        packed[i] = {inMesh.vertices[i], i < inMesh.colors.size() ? inMesh.colors[i] : Color32{255, 255, 255, 255},
                     Vec4(i < inMesh.normals.size() ? inMesh.normals[i] : Axis::Up, 0) * 127.0f};

    glGenVertexArrays(1, &layout);
    glGenBuffers(2, buffers);
    // The layout must be bound first, as it records the index buffer bound below and, for each
    // attribute, the vertex buffer bound when it is described.
    glBindVertexArray(layout);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(packed.size() * sizeof(MeshVertex)), packed.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(inMesh.triangles.size() * sizeof(int)), inMesh.triangles.data(),
                 GL_STATIC_DRAW);
    DescribeAttribute(PositionAttribute, 3, GL_FLOAT, sizeof(MeshVertex), offsetof(MeshVertex, position));
    DescribeAttribute(ColorAttribute, 4, GL_UNSIGNED_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, color));
    DescribeAttribute(NormalAttribute, 4, GL_BYTE, sizeof(MeshVertex), offsetof(MeshVertex, normal));
}

GpuMesh::~GpuMesh() {
    glDeleteVertexArrays(1, &layout);
    glDeleteBuffers(2, buffers);
}

void GpuMesh::Draw(const Mesh& inMesh) {
    // An existing upload is drawn as it is, whatever the mesh's arrays hold by now.
    if (!inMesh.uploaded) inMesh.uploaded = std::make_shared<GpuMesh>(inMesh);
    glBindVertexArray(inMesh.uploaded->layout);
    // The mesh needs at least one vertex, since the range ends at the last one. The count is of
    // indices, three to a triangle, and comes from the mesh, so its arrays must keep the sizes
    // they had at the upload.
    glDrawRangeElements(GL_TRIANGLES, 0, GLuint(inMesh.vertices.size() - 1), GLsizei(inMesh.triangles.size()),
                        GL_UNSIGNED_INT, nullptr);
}

void DescribeAttribute(Attribute inAttribute, int inCount, GLenum inType, size_t inStride, size_t inOffset) {
    // Applies to the layout and the vertex buffer bound at the moment. Types other than float are
    // normalised: an unsigned byte of 51 reads as 0.2.
    glEnableVertexAttribArray(inAttribute);
    glVertexAttribPointer(inAttribute, inCount, inType, inType != GL_FLOAT, GLsizei(inStride),
                          reinterpret_cast<void*>(inOffset));
}

GpuTexture::GpuTexture(GLenum inFormat, Vec2i inSize) {
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    // This storage cannot be resized later; another size takes a new GpuTexture.
    glTexStorage2D(GL_TEXTURE_2D, 1, inFormat, inSize.x, inSize.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    // Textures repeat by default, and smoothing at an edge would then mix in the opposite one.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GpuTexture::~GpuTexture() {
    glDeleteTextures(1, &id);
}

void GpuTexture::Bind(const Texture& inTexture) {
    if (!inTexture.uploaded) inTexture.uploaded = std::make_shared<GpuTexture>(GL_RGBA8, inTexture.size);
    glBindTexture(GL_TEXTURE_2D, inTexture.uploaded->id);
    // The flag is cleared even when there are no pixels, as with a render target's texture, which
    // only needs its storage.
    if (!std::exchange(inTexture.isChanged, false) || inTexture.pixels.empty()) return;
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, inTexture.size.x, inTexture.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                    inTexture.pixels.data());
    // A fresh vector gives the memory back, where clear() would keep it.
    if (!inTexture.keepsPixels) inTexture.pixels = std::vector<Color32>();
}

RenderTarget::RenderTarget(Vec2i inSize, int inSamples) : texture{inSize}, samples(inSamples) {
    // Binding creates the texture's storage, so that uploaded is set when its id is attached
    // below.
    GpuTexture::Bind(texture);
    glGenFramebuffers(2, framebuffers);
    glGenRenderbuffers(2, renderbuffers);
    glBindFramebuffer(GL_FRAMEBUFFER, ReadBuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.uploaded->id, 0);

    const auto attach = [&](GLuint inBuffer, GLenum inFormat, GLenum inAttachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, inBuffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, inFormat, inSize.x, inSize.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, inAttachment, GL_RENDERBUFFER, inBuffer);
    };
    // Without samples this is the framebuffer that already holds the texture, and it only gains
    // depth. With samples it is the second one, whose depth and colour must have the same sample
    // count.
    glBindFramebuffer(GL_FRAMEBUFFER, DrawBuffer());
    attach(renderbuffers[0], GL_DEPTH24_STENCIL8, GL_DEPTH_STENCIL_ATTACHMENT);
    if (samples > 0) attach(renderbuffers[1], GL_RGBA8, GL_COLOR_ATTACHMENT0);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(2, framebuffers);
    glDeleteRenderbuffers(2, renderbuffers);
}

void RenderTarget::Resolve() const {
    // Without samples the cameras drew straight into the texture.
    if (samples == 0) return;
    const Vec2i size = texture.size;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, DrawBuffer());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, ReadBuffer());
    // Resolving samples requires equal rectangles and formats on both sides, hence RGBA8 for both
    // colours. The scissor test would clip the copy, so it has to be off.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

ShadowMap::ShadowMap(int inSize) : size(inSize), depth(GL_DEPTH_COMPONENT16, Vec2i(inSize)) {
    // Acts on the depth texture, still bound from its constructor. Lookups then compare a given
    // depth with the stored one instead of returning it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.id, 0);
}

ShadowMap::~ShadowMap() {
    glDeleteFramebuffers(1, &framebuffer);
}

ShaderProgram::ShaderProgram(const char* inSource, const std::string& inDefines) : id(glCreateProgram()) {
    // The version must be the first line of the source, so the defines follow it.
    const std::string head = "#version 300 es\nprecision highp float;\n" + inDefines;
    const GLuint stages[] = {
        CompileStage(GL_VERTEX_SHADER, head + "#define VERTEX\n#define VARYING out\n" + inSource),
        CompileStage(GL_FRAGMENT_SHADER, head + "#define VARYING in\n" + inSource),
    };
    for (GLuint stage : stages) glAttachShader(id, stage);
    glLinkProgram(id);

    // One check covers both stages, as a program does not link with a stage that failed to
    // compile.
    GLint isLinked = 0;
    glGetProgramiv(id, GL_LINK_STATUS, &isLinked);
    std::string problems;
    for (GLuint stage : stages) {
        char log[1024] = "";
        if (!isLinked) glGetShaderInfoLog(stage, sizeof log, nullptr, log);
        problems += log;
        // An attached shader is only marked here and goes when the program is deleted.
        glDeleteShader(stage);
    }
    if (!isLinked) throw std::runtime_error("The graphics driver cannot compile the game's shaders. " + problems);
}

ShaderProgram::~ShaderProgram() {
    glDeleteProgram(id);
}

GLint ShaderProgram::Locate(const char* inName) {
    for (const auto& [name, location] : locations)
        if (name == inName) return location;
    // A name the program does not use gives -1, which is remembered too; setting a uniform at -1
    // does nothing.
    return locations.emplace_back(inName, glGetUniformLocation(id, inName)).second;
}
