#!/usr/bin/env python3
# Draws the application's small pictures as SVG; render.sh turns them into
# the PNG files the application loads.
import os

HERE = os.path.dirname(os.path.abspath(__file__))

def svg(size, body, view=32):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{size}" height="{size}" '
            f'viewBox="0 0 {view} {view}">{body}</svg>\n')

def colour(line):
    if line:
        return ('<circle cx="16" cy="16" r="12" fill="none" stroke="#333" stroke-width="2"/>'
                '<circle cx="11" cy="12" r="2.5" fill="#333"/><circle cx="18" cy="10" r="2.5" fill="#333"/>'
                '<circle cx="22" cy="16" r="2.5" fill="#333"/><circle cx="14" cy="21" r="3" fill="none" stroke="#333" stroke-width="2"/>')
    return ('<circle cx="16" cy="16" r="13" fill="#f2e6cf" stroke="#8a6d3b" stroke-width="1.5"/>'
            '<circle cx="10" cy="12" r="3" fill="#e53935"/><circle cx="17" cy="8" r="3" fill="#fdd835"/>'
            '<circle cx="23" cy="13" r="3" fill="#43a047"/><circle cx="22" cy="21" r="3" fill="#1e88e5"/>'
            '<circle cx="13" cy="21" r="3.5" fill="#fff" stroke="#8a6d3b"/>')

def picture(line):
    if line:
        return ('<rect x="4" y="6" width="24" height="20" rx="2" fill="none" stroke="#333" stroke-width="2"/>'
                '<path d="M6 24 L13 15 L18 21 L21 18 L26 24" fill="none" stroke="#333" stroke-width="2"/>'
                '<circle cx="21" cy="11" r="2" fill="#333"/>')
    return ('<rect x="3" y="5" width="26" height="22" rx="1" fill="#fff" stroke="#555" stroke-width="1.5"/>'
            '<rect x="5" y="7" width="22" height="18" fill="#90caf9"/>'
            '<path d="M5 25 L13 14 L18 20 L21 17 L27 25 Z" fill="#388e3c"/>'
            '<circle cx="21" cy="11" r="2.5" fill="#fbc02d"/>')

def camera(line):
    if line:
        return ('<path d="M4 11 h6 l2 -3 h8 l2 3 h6 v14 h-24 z" fill="none" stroke="#333" stroke-width="2" stroke-linejoin="round"/>'
                '<circle cx="16" cy="17" r="5" fill="none" stroke="#333" stroke-width="2"/>')
    return ('<path d="M3 10 h7 l2 -3 h8 l2 3 h7 v16 h-26 z" fill="#455a64"/>'
            '<circle cx="16" cy="17" r="6.5" fill="#cfd8dc"/><circle cx="16" cy="17" r="4" fill="#263238"/>'
            '<rect x="23" y="12" width="3" height="2" fill="#ffeb3b"/>')

def printer(line, setup):
    if line:
        body = ('<rect x="9" y="4" width="14" height="8" fill="none" stroke="#333" stroke-width="2"/>'
                '<rect x="4" y="12" width="24" height="11" rx="2" fill="none" stroke="#333" stroke-width="2"/>'
                '<rect x="9" y="19" width="14" height="9" fill="#fff" stroke="#333" stroke-width="2"/>')
        if setup:
            body += '<path d="M12 23 h8 M12 26 h5" stroke="#333" stroke-width="1.5"/>'
        return body
    body = ('<rect x="9" y="3" width="14" height="9" fill="#fff" stroke="#777"/>'
            '<rect x="3" y="11" width="26" height="12" rx="2" fill="#607d8b"/>'
            '<circle cx="25" cy="15" r="1.3" fill="#8bc34a"/>'
            '<rect x="8" y="19" width="16" height="10" fill="#fff" stroke="#777"/>')
    if setup:
        body += ('<path d="M10 22 h12 M10 24.5 h12 M10 27 h8" stroke="#1e88e5" stroke-width="1"/>')
    else:
        body += '<rect x="10" y="21" width="12" height="6" fill="#ef9a9a"/>'
    return body

def gear(line):
    import math
    pts = []
    for i in range(16):
        a = math.pi * 2 * i / 16
        r = 13 if i % 2 == 0 else 10
        pts.append(f'{16 + r * math.cos(a):.2f},{16 + r * math.sin(a):.2f}')
    poly = ' '.join(pts)
    if line:
        return (f'<polygon points="{poly}" fill="none" stroke="#333" stroke-width="2" stroke-linejoin="round"/>'
                '<circle cx="16" cy="16" r="4" fill="none" stroke="#333" stroke-width="2"/>')
    return (f'<polygon points="{poly}" fill="#78909c" stroke="#455a64" stroke-linejoin="round"/>'
            '<circle cx="16" cy="16" r="4.5" fill="#eceff1" stroke="#455a64"/>')

def user(line):
    if line:
        return ('<circle cx="16" cy="11" r="5" fill="none" stroke="#333" stroke-width="2"/>'
                '<path d="M6 28 c0 -7 5 -10 10 -10 s10 3 10 10" fill="none" stroke="#333" stroke-width="2"/>')
    return ('<circle cx="16" cy="10" r="6" fill="#8d6e63"/>'
            '<path d="M5 29 c0 -8 5 -12 11 -12 s11 4 11 12 z" fill="#5c6bc0"/>')

def badge():
    return ('<circle cx="10" cy="10" r="9" fill="#d32f2f" stroke="#fff" stroke-width="1.5"/>'
            '<rect x="6.5" y="4.5" width="7" height="4" fill="#fff"/>'
            '<rect x="4" y="8" width="12" height="5.5" rx="1" fill="#fff"/>'
            '<rect x="6.5" y="11.5" width="7" height="4" fill="#fff" stroke="#d32f2f" stroke-width="0.8"/>')

def folder(fill, edge):
    return (f'<path d="M1 3.5 h5 l1.5 1.5 h7.5 v9 h-14 z" fill="{fill}" stroke="{edge}" stroke-width="1"/>'
            f'<path d="M1 6.5 h14" stroke="{edge}" stroke-width="0.8"/>')

def volume():
    return ('<rect x="1" y="4" width="14" height="8" rx="1.5" fill="#b0bec5" stroke="#546e7a"/>'
            '<circle cx="12.5" cy="8" r="1" fill="#43a047"/><path d="M3 8 h6" stroke="#546e7a"/>')

PICTURES = {
    'color': svg(32, colour(False)),
    'picture': svg(32, picture(False)),
    'camera': svg(32, camera(False)),
    'printer2': svg(32, printer(False, True)),
    'printer': svg(32, printer(False, False)),
    'advanced': svg(32, gear(False)),
    'user': svg(32, user(False)),
    'color2L': svg(32, colour(True)),
    'picture2L': svg(32, picture(True)),
    'camera2L': svg(32, camera(True)),
    'printer22L': svg(32, printer(True, True)),
    'printer2L': svg(32, printer(True, False)),
    'advanced2L': svg(32, gear(True)),
    'userR2L': svg(32, user(True)),
    'prtBadge': svg(20, badge(), 20),
    'foldiM16': svg(16, folder('#90caf9', '#1565c0'), 16),
    'foldiY16': svg(16, folder('#ffe082', '#b28704'), 16),
    'volMY': svg(16, volume(), 16),
}

for name, text in PICTURES.items():
    with open(os.path.join(HERE, name + '.svg'), 'w') as f:
        f.write(text)
