#pragma once

#include <GLES3/gl3.h>

#include <string>

#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"

// Owners of OpenGL objects.

struct GpuResource {
    GpuResource() = default;
    GpuResource(const GpuResource&) = delete;
    GpuResource& operator=(const GpuResource&) = delete;
};

/// The places of the vertex attributes in every shader.
enum Attribute : GLuint { PositionAttribute, ColorAttribute, NormalAttribute, UvAttribute };

/// Bytes are read as shares of their range.
void DescribeAttribute(Attribute inAttribute, int inCount, GLenum inType, size_t inStride, size_t inOffset);

struct GpuMesh : GpuResource {
    /// Uploads the mesh if it has changed, and draws it.
    static void Draw(const Mesh& inMesh);

    explicit GpuMesh(const Mesh& inMesh);
    ~GpuMesh();

    GLuint layout = 0;
    GLuint buffers[2] = {};  // vertices, indices
};

struct GpuTexture : GpuResource {
    /// Uploads the texture if it has changed, and binds it.
    static void Bind(const Texture& inTexture);

    GpuTexture(GLenum inFormat, Vec2i inSize);
    ~GpuTexture();

    GLuint id = 0;
};

/// Colour and depth to draw into. With samples it smooths edges, and Resolve brings the result into the texture.
struct RenderTarget : GpuResource {
    RenderTarget(Vec2i inSize, int inSamples);
    ~RenderTarget();

    void Resolve() const;
    GLuint DrawBuffer() const { return framebuffers[samples > 0]; }
    GLuint ReadBuffer() const { return framebuffers[0]; }

    Texture texture;
    int samples;
    GLuint framebuffers[2] = {};   // of the texture, smoothed
    GLuint renderbuffers[2] = {};  // depth, smoothed colour
};

struct ShadowMap : GpuResource {
    explicit ShadowMap(int inSize);
    ~ShadowMap();

    int size;
    GpuTexture depth;
    GLuint framebuffer = 0;
};

class ShaderProgram : GpuResource {
public:
    /// One source holds both stages, told apart by VERTEX. Throws std::runtime_error.
    ShaderProgram(const char* inSource, const std::string& inDefines);
    ~ShaderProgram();

    void Use() const { glUseProgram(id); }
    // Names must be literals: locations are remembered by the name's address.
    void Set(const char* inName, int inValue) { glUniform1i(Locate(inName), inValue); }
    void Set(const char* inName, const Vec3& inValue) { glUniform3fv(Locate(inName), 1, &inValue.x); }
    void Set(const char* inName, const Vec4& inValue) { Set(inName, &inValue, 1); }
    void Set(const char* inName, const Vec4* inValues, int inCount) {
        glUniform4fv(Locate(inName), inCount, &inValues->x);
    }
    void Set(const char* inName, const Mat4& inValue) {
        glUniformMatrix4fv(Locate(inName), 1, GL_FALSE, &inValue[0].x);
    }

private:
    GLint Locate(const char* inName);

    GLuint id;
    std::vector<std::pair<const char*, GLint>> locations;
};
