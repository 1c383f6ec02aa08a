#pragma once

#include <QByteArray>
#include <QString>

namespace page
{

// Les métadonnées XMP d'un PDF de Kelan : son titre, et Kelan pour auteur et pour outil. Le
// dictionnaire du PDF n'a pas d'auteur chez Qt : les lecteurs le trouvent ici (dc:creator). Les
// rapports écrits par le programme et les documents faits à la construction les portent tous.
inline QByteArray MetadonneesXmp(const QString& titre)
{
    return QStringLiteral(
               "<?xpacket begin='' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
               "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
               "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
               "<rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\">\n"
               "<dc:title><rdf:Alt><rdf:li xml:lang=\"x-default\">%1</rdf:li></rdf:Alt></dc:title>\n"
               "<dc:creator><rdf:Seq><rdf:li>Kelan</rdf:li></rdf:Seq></dc:creator>\n"
               "</rdf:Description>\n"
               "<rdf:Description rdf:about=\"\" xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" "
               "xmp:CreatorTool=\"Kelan\"/>\n"
               "</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>")
        .arg(titre.toHtmlEscaped())
        .toUtf8();
}

} // namespace page
