#!/usr/bin/env python3
# Writes the seed inputs of the three fuzz targets into fuzz/corpus/: score
# files for the reader, and inputs in the byte formats the layout and editing
# targets read (see the comments at the top of each target).
import os
root = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'corpus')
def w(sub, name, data):
    os.makedirs(f'{root}/{sub}', exist_ok=True)
    with open(f'{root}/{sub}/{name}', 'wb') as f: f.write(data)

def full(key, beats, unit, text):
    lines = [('-1 ' if len(key) == 0 else f' {len(key)-1} ')]
    for a, p in key: lines += [f' {a} ', f' {p} ']
    lines += [f' {beats} ' if beats >= 0 else f'{beats} ', f' {unit} ']
    return ('\r\n'.join(lines) + '\r\n').encode('ascii') + text + b'\r\n'

rd = 'read_document'
w(rd, 'plain-4-4.ulv', full([], 4, 4, b'4S4L/8S8L8T8d/2d./1S!'))
w(rd, 'one-flat.ulv', full([(8, 11)], 4, 4, b'(#8F8S8L)\'8T8L/B4T2d./[1."4rm8fs]!'))
w(rd, 'seven-entries.ulv', full([(1,15),(2,12),(3,16),(4,13),(5,10),(6,14),(7,11)], 9, 8,
    b'{8S7L5T6d0r8m/4?8?7?5?6?0?1?2?}|\xab4S\xbb4L\xa94T@@4d\\/(8S8L8T3(4S4L)\'(4T)!'))
w(rd, 'two-digit-time.ulv', full([(3, 15), (3, 12)], 12, 16, b'#4F=4F$4F*4F+4F-4FbB4F4F./=08S8L.'))
w(rd, 'brackets.ulv', full([], 3, 4, b'[1. ev, gel"4S4L4T]/[2."4d2r.]!'))
w(rd, 'empty-text.ulv', full([], 4, 4, b''))
w(rd, 'negative-time.ulv', full([], -1, 0, b'4Q4X4Y4Z4D4R4M4F4S4L4T4d4r4m4f4s4l4t4u4v4w4q4x'))
w(rd, 'short-form.ulv', b'4S4D(8S8L)/4?\r\n')
w(rd, 'short-form-bracket.ulv', b'[Bir, iki "4S]4L.\r\n')
w(rd, 'lf-only.ulv', b' 0 \n 7 \n 13 \n 2 \n 4 \n8S8L8T8d8r8m8f8s\n')
w(rd, 'fraction-key.ulv', b' 0.4 \r\n 8 \r\n 11 \r\n 4 \r\n 4 \r\n4S\r\n')
w(rd, 'extension-block.ulv', full([(6, 11)], 9, 8, b'4S4L4T/') +
  'Ulvo-Ek 1\r\nBaslik=Aldanma D\u00fcnyan\u0131n\r\nMakam=U\u015f\u015fak\r\nTempo=96\r\nSayfa=serbest\r\n'
  'Koma=-T:-2 #f:+5\r\nAhenk=-4\r\nGufte=Al-dan-ma d\u00fcn-ya-n\u0131n_ *\r\nGufte2=iki\r\n'.encode('cp1254'))

def u16(s): return s.encode('utf-16-le')
ds = 'draw_score'
# key entries, accidental seed and cursor, pitch seed, slope bit; then UTF-16LE text
w(ds, 'notes', bytes([0, 3, 0, 0]) + u16('4S4L/8S8L8T8d/2d./1S!'))
w(ds, 'beams-fixed', bytes([2, 5, 4, 1]) + u16('8S7L5T6d8r\'8m7f(8s8l)3/0S8S'))
w(ds, 'brackets-groups', bytes([7, 1, 9, 0]) + u16('[1."(#4F8S8L)\'8T]/[2."4d2r.]!(4S4L3'))
w(ds, 'signs-rests', bytes([1, 7, 2, 0]) + u16('\u00ab4S\u00bb4L\u00a94T@\\/4?8?7?5?6?0?1?2?{4S}|'))
w(ds, 'damaged', bytes([0, 2, 0, 1]) + u16('S?8"4S[ab(((8S8L8T8d8r8m8f8s)))99\u4e2d'))
w(ds, 'full-page', bytes([0, 0, 0, 0]) + u16('4S' * 500))

ed = 'editing'
# first byte: bytes of starting text; then pairs (kind, value): kind < 96 types
# the value-th character of the typist's list; < 176 an editing key; < 200 undo; < 224 redo
typed = 'QXYZDRMFSLTdrmfsltuvwqx12487560/|{}!$*#+=-bB["]()3 ?.,\\sox@a\u00ab'
def ch(c): return bytes([0, typed.index(c)])
def key(k): return bytes([100, ['Backspace','Delete','Left','Right','Up','Down'].index(k)])
def seq(start, steps, repeat=1):
    t = u16(start)
    out = bytes([len(t), repeat - 1]) + t
    for s in steps: out += ch(s) if len(s) == 1 else (bytes([180, 0]) if s == 'Undo' else bytes([210, 0]) if s == 'Redo' else key(s))
    return out
w(ed, 'typing', seq('', list('S8L.') + ['#', 'F', '/', '?', ' ', ',', '(', 'S', 'L', ')', '3']))
w(ed, 'bracket', seq('', list('[1.') + ['"', 'S', 'L', ']', 'Backspace', 'Left', 'Left', 'Delete', 'Undo', 'Redo']))
w(ed, 'signs', seq('4S4L', ['Right', '\\', 's', '\\', 'a', 'Backspace', '\\', 'o', 'Up', 'Down', 'Left']))
w(ed, 'groups', seq('4S4L4T', ['Right', 'Right', '(', 'Right', ')', ',', '(', 'Left', ',', 'Delete']))
w(ed, 'bracket-backspace', seq('4S', ['Right', '[', 'a', 'b', 'Backspace', 'Backspace', 'Backspace', 'S']))
w(ed, 'long-line', seq('4S' * 60, ['Down', 'Down', 'Up', 'S', 'Left', 'Backspace', 'Undo']))
w(ed, 'nearly-full', seq('4S8L' * 29 + '/', ['Right'] * 40 + list('SLTSLTSLTSL') + ['Backspace', 'Delete', '(', 'S', ')', 'Undo', 'Redo'], 8))
w(ed, 'over-full', seq('4S8L' * 31 + '/', ['Down', 'Backspace', 'Delete', 'S', 'Undo', 'Undo', 'Redo'], 8))

# The importers: the test fixtures, an .mxl of each MusicXML one, and small
# files with the shapes hostile ones take (huge numbers, Turkish encodings,
# lengths no text holds).
import zipfile, io
fixtures = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'tests', 'interchange', 'fixtures')
def fixture(name): return open(os.path.join(fixtures, name), 'rb').read()
def mxl(xml, rootfile='score.musicxml', members=None):
    out = io.BytesIO()
    with zipfile.ZipFile(out, 'w') as z:
        def add(name, data, kind=zipfile.ZIP_DEFLATED):
            info = zipfile.ZipInfo(name, date_time=(2020, 1, 1, 0, 0, 0)); info.compress_type = kind
            z.writestr(info, data)
        add('mimetype', b'application/vnd.recordare.musicxml', zipfile.ZIP_STORED)
        add('META-INF/container.xml', b'<container><rootfiles><rootfile full-path="' + rootfile.encode() +
            b'" media-type="application/vnd.recordare.musicxml+xml"/></rootfiles></container>')
        for name, data in (members if members is not None else [(rootfile, xml)]): add(name, data)
    return out.getvalue()
def score(measures, encoding='UTF-8', head=b''):
    return (b'<?xml version="1.0" encoding="' + encoding.encode() + b'"?>\n<score-partwise version="4.0">' + head +
            b'<part-list><score-part id="P1"/></part-list><part id="P1">' + measures + b'</part></score-partwise>')
note = b'<note><pitch><step>C</step><octave>4</octave></pitch><duration>1</duration><type>quarter</type></note>'
triplet = (b'<note><pitch><step>C</step><octave>2147483647</octave><alter>-0.2264</alter></pitch>'
           b'<duration>1431655765</duration><type>eighth</type><time-modification><actual-notes>3</actual-notes>'
           b'<normal-notes>2</normal-notes></time-modification></note>')
mx, mz, mu = 'import_musicxml', 'import_mxl', 'import_mu2'
for name in ['every-accidental.musicxml', 'losses.musicxml']:
    w(mx, name, fixture(name))
    w(mz, name.replace('.musicxml', '.mxl'), mxl(fixture(name)))
w(mx, 'turkish-encoding.musicxml', score(b'<measure number="1">' + note + b'</measure>', 'ISO-8859-9',
                                         b'<work><work-title>\xdeark\xfd</work-title></work>'))
w(mx, 'huge-numbers.musicxml', score(b'<measure number="1"><attributes><divisions>2147483647</divisions></attributes>' +
    triplet * 3 + b'<direction><direction-type><metronome><beat-unit>quarter</beat-unit>' + b'<beat-unit-dot/>' * 40 +
    b'<per-minute>60,5</per-minute></metronome></direction-type></direction></measure>'))
w(mx, 'untyped.musicxml', score(b'<measure number="1"><note><rest/><duration>2000000000</duration></note>'
    b'<note><pitch><step>D</step><octave>5</octave></pitch><duration>0</duration></note></measure>'))
w(mz, 'long-rootfile.mxl', mxl(b'', 'x' * 2000 + '.musicxml', members=[]))
w(mz, 'empty-measures.mxl', mxl(score(b'<measure/>' * 5000)))
w(mu, 'every-accidental.mu2', fixture('every-accidental.mu2'))
header = 'Kod\tNota53\tPay\tPayda\tLegato%\tBas\tCek\tSoz-1\tSoz-2\tOffset\n'
w(mu, 'huge-pay.mu2', (header + '51\t\t4\t4\t\t\t\tAksak\t\t\n9\tLa4\t2147483647\t1\t\t\t\t\t\t\n').encode())
w(mu, 'huge-octave.mu2', (header + '9\tLa99999999999\t1\t4\t\t\t\tla\t\t\n9\tSI4b1\t1\t12\t\t\t\t\t\t\n').encode())
