-- Table CONFIG : une seule ligne de textes de l'application.
-- CommentaireType : le plan de commentaire que la fenêtre des commentaires propose (« Prépare le
-- commentaire »), en texte riche.
-- Credit : l'introduction de l'interprétation détaillée, fragment de texte riche écrit tel quel
-- dans le rapport.
CREATE TABLE "CONFIG" (num INTEGER PRIMARY KEY, CommentaireType TEXT, Credit TEXT);
INSERT INTO "CONFIG" (num, CommentaireType, Credit) VALUES (1,
'{\rtf1\ansi\ansicpg1252\deff0{\fonttbl{\f0 Times New Roman;}}{\colortbl ;\red128\green0\blue0;}
\pard\qc {\f0\fs32\cf1\b Commentaire du th\''e8me}\par
\pard\ql {\f0\fs24 }\par
\pard\ql {\f0\fs24\b\ul Premi\''e8re impression}\par
\pard\ql {\f0\fs24\i Ce que le th\''e8me dit d''embl\''e9e de la personne : palais du Destin, \''e9l\''e9ment, qualit\''e9 cosmique.}\par
\pard\ql {\f0\fs24 }\par
\pard\ql {\f0\fs24\b\ul Points forts}\par
\pard\ql {\f0\fs24\i Les palais brillants, les couples d''astres et les groupes favorables.}\par
\pard\ql {\f0\fs24 }\par
\pard\ql {\f0\fs24\b\ul Points \''e0 surveiller}\par
\pard\ql {\f0\fs24\i Les astres n\''e9fastes, les barres et les palais d\''e9chus.}\par
\pard\ql {\f0\fs24 }\par
\pard\ql {\f0\fs24\b\ul P\''e9riodes marquantes}\par
\pard\ql {\f0\fs24\i Les d\''e9cennies et les ann\''e9es qui comptent.}\par
\pard\ql {\f0\fs24 }\par
\pard\ql {\f0\fs24\b\ul Notes de consultation}\par
\pard\ql {\f0\fs24 }}',
'{\fs32\qc{\b Introduction}\par\par}{\fs22\ql L''astrologie chinoise des étoiles, que les Vietnamiens appellent Tử Vi, dresse le thème de naissance sur douze palais qui sont autant de domaines de la vie : la personnalité, les parents, la chance de la lignée, les biens, le travail, l''entourage, la vie sociale, la santé, les finances, les enfants, l''amour et les collatéraux. Plus d''une centaine d''astres s''y répartissent selon l''année, le mois, le jour et l''heure de naissance.\par\par Les pages qui suivent lisent votre thème palais par palais : les astres qui s''y trouvent, leur éclat, leurs éléments et les groupes qu''ils forment avec les palais opposé et en trigone. Viennent ensuite les périodes de dix ans, l''année étudiée et les rapports des cinq éléments entre votre naissance et le temps présent.\par\par Un thème décrit des tendances et des saisons de la vie ; il ne dit pas ce que vous en ferez. Lisez ces pages comme on écoute un conseil, en gardant ce qui vous parle.\par\par {\i Textes d''interprétation rédigés pour Kelan d''après la tradition vietnamienne.}\par}');
